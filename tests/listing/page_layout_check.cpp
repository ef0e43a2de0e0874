/*
 * Measures the text runs of a recorded page as tight boxes and describes, one string per fault,
 * where those boxes collide. LayoutFaults measures the page once and hands the same boxes to three
 * finders, which append to one list in a fixed order: overlaps, texts over rules, texts off the
 * sheet. TextsBelow measures the page anew and tests a single limit. The boxes point back into the
 * page, so the page must outlive them.
 */
#include "page_layout_check.h"

#include "platform/pascal_text.h"

#include <QFontMetricsF>
#include <sstream>

namespace {

// Boxes that share an edge, or cross by the rounding of a position, still read apart.
constexpr double kTolerance = 1.0;

std::string Describe(const TextBox& text)
{
    std::ostringstream out;
    out << '"' << text.run->text << "\" at (" << text.box.left() << ", " << text.box.top() << ")-("
        << text.box.right() << ", " << text.box.bottom() << ')';
    return out.str();
}

// Both boxes must reach more than kTolerance into each other in x and in y. Spans 100-196 and
// 196-292 share 0 units and stay apart; 100-196 and 150-246 share 46.
bool Cross(const QRectF& a, const QRectF& b)
{
    return a.right() - b.left() > kTolerance && b.right() - a.left() > kTolerance &&
           a.bottom() - b.top() > kTolerance && b.bottom() - a.top() > kTolerance;
}

void FindOverlaps(const std::vector<TextBox>& boxes, std::vector<std::string>& faults)
{
    // Starting j at i + 1 takes each pair once, so three texts on one spot give three faults.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (Cross(boxes[i].box, boxes[j].box))
                faults.push_back("overlap: " + Describe(boxes[i]) + " and " + Describe(boxes[j]));
}

// An underlined text's own underline, which the painter draws as a line under its letters.
bool IsUnderline(const TextBox& text, double left, double right)
{
    // The left end is held against the run's start, not the box, because leading blanks are
    // underlined too. On the right, one average character of slack lets the line run on under a
    // trailing blank.
    return text.run->font.underline() && left >= text.run->topLeft.x() - kTolerance &&
           right <= text.box.right() + QFontMetricsF(text.run->font).averageCharWidth() + kTolerance;
}

void FindTextsOverRules(const RecordedPage& page, const std::vector<TextBox>& boxes, QSize sheet,
                        std::vector<std::string>& faults)
{
    for (const RecordedLine& line : page.lines) {
        const QLine& l = line.line;
        // The division is whole: on a sheet 2550 wide, a level line of 637 units counts as a rule
        // and one of 636 does not.
        if (l.y1() != l.y2() || std::abs(l.x2() - l.x1()) < sheet.width() / 4) continue;
        const double left = std::min(l.x1(), l.x2()), right = std::max(l.x1(), l.x2());
        for (const TextBox& text : boxes)
            if (text.box.top() + kTolerance < l.y1() && text.box.bottom() - kTolerance > l.y1() &&
                text.box.right() > left && text.box.left() < right && !IsUnderline(text, left, right))
                faults.push_back("over the rule at y " + std::to_string(l.y1()) + ": " + Describe(text));
    }
}

void FindTextsOffTheSheet(const std::vector<TextBox>& boxes, QSize sheet, std::vector<std::string>& faults)
{
    const QRectF paper(0, 0, sheet.width(), sheet.height());
    for (const TextBox& text : boxes)
        if (!paper.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(text.box))
            faults.push_back("off the sheet: " + Describe(text));
}

} // namespace

std::vector<TextBox> TextBoxes(const RecordedPage& page)
{
    std::vector<TextBox> boxes;
    for (const RecordedText& run : page.texts) {
        const QString text = TextToQt(run.text);
        // Trimmed by index, because the width of the leading blanks is still needed to place the
        // box.
        qsizetype first = 0, end = text.size();
        while (first < end && text[first].isSpace()) ++first;
        while (end > first && text[end - 1].isSpace()) --end;
        if (first == end) continue;
        const QFontMetricsF metrics(run.font);
        const double left = run.topLeft.x() + metrics.horizontalAdvance(text.left(first));
        const double width = metrics.horizontalAdvance(text.mid(first, end - first));
        // The box keeps a pointer into page.texts, which goes stale if that vector is changed or
        // destroyed.
        boxes.push_back({QRectF(left, run.topLeft.y(), width, metrics.ascent() + metrics.descent()), &run});
    }
    return boxes;
}

std::vector<std::string> LayoutFaults(const RecordedPage& page, QSize sheet)
{
    const std::vector<TextBox> boxes = TextBoxes(page);
    std::vector<std::string> faults;
    FindOverlaps(boxes, faults);
    FindTextsOverRules(page, boxes, sheet, faults);
    FindTextsOffTheSheet(boxes, sheet, faults);
    return faults;
}

std::vector<std::string> TextsBelow(const RecordedPage& page, double y,
                                    const std::function<bool(const RecordedText&)>& isFurniture)
{
    std::vector<std::string> faults;
    for (const TextBox& text : TextBoxes(page))
        if (!isFurniture(*text.run) && text.box.bottom() > y + kTolerance)
            faults.push_back("below the body limit at y " + std::to_string(static_cast<int>(y)) + ": " + Describe(text));
    return faults;
}
