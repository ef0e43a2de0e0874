// A unit of several thousand lines as a Delphi programmer writes them (records, classes,
// nested try blocks, case statements, repeat loops), scanned as the main window scans it and
// listed with the keyword rules and the block diagram on the recording printer.
#include "listing_fixture.h"

#include "listing/unit_listing_page.h"

#include "bench/generated_unit.h"
#include "platform/pascal_text.h"
#include "source/reserved_words.h"
#include "source/text_helpers.h"

#include <algorithm>

namespace {

constexpr int kClasses = 40;

// The index entry of each routine a class implements, in order, up to its file: the name as
// its heading writes it (a heading with parameters is stored in lower case, one without
// keeps the case of the source), then the class, then the keyword. # stands for the class's
// number.
const std::vector<std::string> kEntriesOfAClass{
    "create (torderrow#)%constructor", "Destroy (TOrderRow#)%destructor", "getitem (torderrow#)%function",
    "setitem (torderrow#)%procedure",  "Paint (TOrderRow#)%procedure",    "total (torderrow#)%function",
    "post (torderrow#)%procedure"};

std::string EntryOf(int classNumber, std::size_t routine, std::size_t page)
{
    std::string entry = kEntriesOfAClass[routine];
    entry.replace(entry.find('#'), 1, std::to_string(classNumber));
    return entry + "%orderrows.pas%" + std::to_string(page);
}

bool IsHeadingKeyword(const std::string& text)
{
    return text == "procedure " || text == "function " || text == "constructor " || text == "destructor ";
}

// A row of the body: the runs of one y on one page, left to right, header and footer left out.
struct BodyRow {
    std::size_t page = 0;
    int y = 0;
    bool firstOnPage = false;
    std::vector<RecordedText> runs;
    const std::string& FirstText() const { return runs.front().text; }
    int X() const { return runs.front().topLeft.x(); }
};

class RealUnitPage : public ListingTest {
protected:
    RealUnitPage()
    {
        options.Blocks = 1;
        options.Spacer = 1;
        options.Auto = 1;
        options.Bold = 1;
        options.Header = 1;
        options.Footer = 1;
        options.Line1A = 2;
        listing.ReservedWords.assign(kStartReservedWords.begin(), kStartReservedWords.end());
        model.ListingFileName = "c:\\orders\\orderrows.pas";
        ListUnitText(generated_unit::GenerateUnit(kClasses));
        info = BeginUnitRun();
        model.IndexEntries.Clear();
        pageCount = DrawAllPages(PrintPreview2PrintPage);
        for (std::size_t p = 0; p < DrawnPages().size(); ++p) {
            bool first = true;
            for (std::vector<RecordedText>& runs : RowsOf(DrawnPages()[p])) {
                std::erase_if(runs, [](const RecordedText& run) { return FontRole(run) == "header"; });
                if (runs.empty()) continue;
                rows.push_back({p, runs.front().topLeft.y(), first, runs});
                first = false;
            }
        }
    }

    // The separators of a page: rules across the text column below the header.
    std::vector<int> SeparatorsOf(std::size_t page) const
    {
        std::vector<int> ys;
        for (const RecordedLine& line : DrawnPages()[page].lines)
            if (line.line.x1() == state().LeftMargin && line.line.x2() == state().RightEdge &&
                line.line.y1() == line.line.y2() && line.color == QColor(Qt::black))
                ys.push_back(line.line.y1());
        return ys;
    }

    const TListingState& state() const { return listing.State; }

    int pageCount = 0;
    std::vector<BodyRow> rows;
};

TEST_F(RealUnitPage, every_routine_of_the_implementation_has_its_index_entry_on_the_page_of_its_heading)
{
    ASSERT_GT(model.ListingLines.Count(), 4000u);
    ASSERT_TRUE(Info().LastPage);
    std::vector<std::string> expected;
    for (const BodyRow& row : rows) {
        if (row.X() != state().LeftMargin || !IsHeadingKeyword(row.FirstText())) continue;
        const auto routine = expected.size() % kEntriesOfAClass.size();
        const auto classNumber = static_cast<int>(expected.size() / kEntriesOfAClass.size());
        expected.push_back(EntryOf(classNumber, routine, row.page + 1));
        ASSERT_GE(row.runs.size(), 2u);
        EXPECT_EQ(LowerCase(row.runs[1].text).rfind("torderrow" + std::to_string(classNumber) + ".", 0), 0u)
            << row.runs[1].text;
        EXPECT_EQ(FontRole(row.runs[1]), "proc") << row.runs[1].text;
    }
    EXPECT_EQ(expected.size(), std::size_t{kClasses} * kEntriesOfAClass.size());
    EXPECT_EQ(model.IndexEntries.Strings(), expected);
}

TEST_F(RealUnitPage, every_routine_has_a_gap_row_before_it_and_a_separator_after_its_end)
{
    const std::int16_t lineHeight = state().LineHeight;
    int routines = 0, endsAtTheTop = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BodyRow& heading = rows[i];
        if (heading.X() != state().LeftMargin || !IsHeadingKeyword(heading.FirstText())) continue;
        ++routines;
        // The row above a heading is empty: no text and no separator, unless the heading
        // begins the page's body.
        if (!heading.firstOnPage) {
            EXPECT_LE(rows[i - 1].y, heading.y - 2 * lineHeight) << "page " << heading.page + 1 << " y " << heading.y;
            const std::vector<int> separators = SeparatorsOf(heading.page);
            EXPECT_TRUE(std::none_of(separators.begin(), separators.end(), [&](int y) {
                return y > heading.y - lineHeight && y < heading.y;
            })) << "page " << heading.page + 1 << " y " << heading.y;
        }
        // The routine's final end stands at the column of its begin, one step in.
        const auto end = std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, rows.end(), [&](const BodyRow& row) {
            return row.FirstText() == "end; " && row.X() == state().LeftMargin + state().IndentWidth;
        });
        ASSERT_NE(end, rows.end());
        if (end->firstOnPage) {
            ++endsAtTheTop;   // no separator at the top of a page's body
            continue;
        }
        const std::vector<int> separators = SeparatorsOf(end->page);
        EXPECT_TRUE(std::any_of(separators.begin(), separators.end(), [&](int y) {
            return y > end->y + lineHeight && y < end->y + 2 * lineHeight;
        })) << "separator after the end on page " << end->page + 1 << " y " << end->y;
    }
    EXPECT_EQ(routines, kClasses * static_cast<int>(kEntriesOfAClass.size()));
    EXPECT_LE(endsAtTheTop, pageCount);
}

TEST_F(RealUnitPage, indentation_follows_the_nesting_and_never_leaves_the_text_column)
{
    int deepest = 0;
    for (const BodyRow& row : rows) {
        deepest = std::max(deepest, row.X());
        for (const RecordedText& run : row.runs) {
            EXPECT_GE(run.topLeft.x(), state().LeftMargin) << run.text;
            EXPECT_LE(run.topLeft.x() + WidthOf(baseFont, TrimText(run.text)), state().RightEdge) << run.text;
        }
    }
    // The innermost statements of a case branch's begin, in a for loop's begin, in two try
    // blocks, in a repeat, in a routine: eight steps in.
    EXPECT_EQ(deepest, state().LeftMargin + 8 * state().IndentWidth);
    for (const RecordedPage& page : DrawnPages())
        for (const RecordedLine& line : page.lines) {
            EXPECT_GE(std::min(line.line.x1(), line.line.x2()), state().LeftMargin);
            EXPECT_LE(std::max(line.line.x1(), line.line.x2()), state().RightEdge);
        }
    EXPECT_EQ(listing.Unit.NestLevel, 0);
    EXPECT_EQ(listing.Unit.BracketCount, 0);
}

} // namespace
