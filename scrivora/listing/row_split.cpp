#include "row_split.h"

#include "scrivora/preview/special_canvas.h"

#include "platform/pascal_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where each character of text ends.
std::vector<std::size_t> CharacterEnds(std::string_view text)
{
    const bool utf8 = ReadsAsUtf8(text);
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        ++at;
        while (utf8 && at < text.size() && IsContinuationByte(text[at])) ++at;
        ends.push_back(at);
    }
    return ends;
}

} // namespace

int TextWidthOf(TSpecialCanvas& SCanvas, std::string_view text) { return SCanvas.TextWidth(std::string(text)); }

std::size_t FittingStart(TSpecialCanvas& SCanvas, std::string_view text, int room)
{
    const std::vector<std::size_t> ends = CharacterEnds(text);
    if (ends.empty()) return 0;
    const auto fits = [&](std::size_t k) { return TextWidthOf(SCanvas, text.substr(0, ends[k])) <= room; };
    // Doubling first: a start is measured only when one half as long fitted, so its width
    // stays within what the canvas tells apart.
    std::size_t good = 0, bad = 1;
    while (bad < ends.size() && fits(bad)) {
        good = bad;
        bad = std::min(ends.size(), 2 * bad + 1);
    }
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        if (fits(middle)) good = middle;
        else bad = middle;
    }
    return ends[good];
}
