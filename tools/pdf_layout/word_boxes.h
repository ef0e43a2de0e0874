#pragma once
// The words of a printed PDF as `pdftotext -bbox` places them, and the two layout faults a
// reader sees on paper: two words drawn over each other, and a word that leaves the sheet.
// Plain C++, so that the command-line check and the tests share it.
#include <string>
#include <string_view>
#include <vector>

// A word's box in points, from the top left corner of its page.
struct WordBox {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PageBoxes {
    int number = 0;   // from 1
    double width = 0, height = 0;
    std::vector<WordBox> words;
};

// The pages and words of pdftotext's -bbox output, entities in the words decoded. A word
// tag without its four coordinates is left out; text that holds no page gives no pages.
std::vector<PageBoxes> ParseWordBoxes(std::string_view bboxHtml);

struct LayoutFault {
    enum Kind { kOverlap, kOffSheet };
    Kind kind = kOverlap;
    int page = 0;
    WordBox first, second;   // second: the other word of an overlap
};

// Boxes that share less than this in either direction only touch: rounding of the printer's
// units and of the font's ascent and descent gives that much between neighbours. The same
// allowance holds at the edges of the sheet.
inline constexpr double kTouchingPoints = 0.5;

// Every two words whose boxes share more than kTouchingPoints both across and down, on one
// row or on rows drawn into each other, and every word that reaches more than
// kTouchingPoints past an edge of its page; page by page, top to bottom.
std::vector<LayoutFault> FindLayoutFaults(const std::vector<PageBoxes>& pages);

// "page 3: overlap "Grö" [72.0 100.2 90.1 112.0] and "ße" [88.3 100.2 99.0 112.0]" or
// "page 3: off the sheet (216.0 x 792.0) "Word" [...]".
std::string DescribeFault(const LayoutFault& fault, const std::vector<PageBoxes>& pages);
