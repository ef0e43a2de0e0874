/*
 * Collects a readable message for each body text that reaches below a given height on a recorded
 * page, so a caller can report them one by one.
 */
#include "body_limit_check.h"

#include "page_layout_check.h"

#include <sstream>

std::vector<std::string> TextsBelowTheBodyLimit(const RecordedPage& page, double limitY,
                                                const std::function<bool(const RecordedText&)>& isBody)
{
    std::vector<std::string> faults;
    for (const TextBox& text : TextBoxes(page)) {
        // A box that ends exactly on the limit still counts as above it.
        if (!isBody(*text.run) || text.box.bottom() <= limitY) continue;
        std::ostringstream out;
        out << "below the body limit at y " << limitY << ": \"" << text.run->text << "\" at (" << text.box.left()
            << ", " << text.box.top() << ")-(" << text.box.right() << ", " << text.box.bottom() << ')';
        faults.push_back(out.str());
    }
    return faults;
}
