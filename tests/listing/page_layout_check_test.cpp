/*
 * Feeds LayoutFaults small hand-made pages and compares the number of faults, not their wording.
 * Several cases come in pairs that differ only in a position or a length, so that one stays within
 * a limit and the other passes it.
 */
#include "page_layout_check.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

constexpr QSize kSheet(2550, 3300);

RecordedText TextAt(int x, int y, const std::string& text)
{
    // A pixel size, unlike a point size, does not depend on the screen's resolution; the positions
    // in the cases count on 24 units a character.
    QFont font("Liberation Mono");
    font.setPixelSize(40);
    return {QPoint(x, y), text, font, Qt::black};
}

RecordedLine Rule(int y) { return {QLine(75, y, 2475, y), 1, Qt::black, Qt::SolidLine}; }

// The underlined word needs its 30 letters: they are 720 units wide, so the line under them is
// longer than a quarter of the sheet (637) and only the underline exemption keeps the count at 0.
TEST(PageLayoutCheck, finds_texts_over_each_other_over_rules_and_off_the_sheet)
{
    // "abcd" in a 40-pixel Liberation Mono is 96 units wide, a row about 45 high.
    struct Case {
        const char* name;
        RecordedPage page;
        std::size_t faults;
    } cases[] = {
        {"side by side, sharing an edge", {{TextAt(100, 100, "abcd "), TextAt(196, 100, "efgh")}, {}}, 0},
        {"rows one under the other", {{TextAt(100, 100, "abcd"), TextAt(100, 146, "efgh")}, {}}, 0},
        {"a blank run over a word", {{TextAt(100, 100, "abcd"), TextAt(100, 100, "    ")}, {}}, 0},
        {"the second word over the first", {{TextAt(100, 100, "abcd"), TextAt(150, 100, "efgh")}, {}}, 1},
        {"leading blanks move the box", {{TextAt(100, 100, "abcd"), TextAt(100, 100, "    efgh")}, {}}, 0},
        {"a row into the row below", {{TextAt(100, 100, "abcd"), TextAt(120, 120, "efgh")}, {}}, 1},
        {"a rule under a row", {{TextAt(100, 100, "abcd")}, {Rule(146)}}, 0},
        {"a rule through a row", {{TextAt(100, 100, "abcd")}, {Rule(120)}}, 1},
        {"a short line through a row is no rule", {{TextAt(100, 100, "abcd")}, {{QLine(90, 120, 200, 120), 1, Qt::black, Qt::SolidLine}}}, 0},
        {"an underlined word over its own underline",
         {{[] { RecordedText run = TextAt(100, 100, std::string(30, 'u')); run.font.setUnderline(true); return run; }()},
          {{QLine(100, 140, 820, 140), 1, Qt::black, Qt::SolidLine}}},
         0},
        {"left of the sheet", {{TextAt(-50, 100, "abcd")}, {}}, 1},
        {"past the right edge", {{TextAt(2500, 100, "abcd")}, {}}, 1},
        {"below the foot of the sheet", {{TextAt(100, 3290, "abcd")}, {}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> faults = LayoutFaults(c.page, kSheet);
        // On a wrong count the first fault is printed, which names the texts and their boxes.
        EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
    }
}

} // namespace
