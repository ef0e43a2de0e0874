#include "listing_fixture.h"

#include "listing/index_page.h"

#include <algorithm>
#include <cstdio>

namespace {

// Letter at 300 dpi, 0.75-inch margins: the columns of the index. The name column of the
// fixture's Courier stands right of the widest kind, past 0.75 inch.
constexpr int kKindX = 225, kNameX = 225 + 302, kUnitX = 2550 - 225 - 675, kLineTitleX = 2550 - 225 - 300,
              kLineEdge = 2550 - 225 - 195, kPageEdge = 2550 - 225;

class IndexPageTest : public ListingTest {
protected:
    IndexPageTest() { options.LineNo = 1; }

    void SetEntries(const std::vector<std::string>& entries) { SetLines(model.IndexEntries, entries); }

    // The runs of a row at the given x, or whose right end is at the given edge.
    const RecordedText* RunAt(const std::vector<RecordedText>& row, int x) const
    {
        for (const RecordedText& run : row)
            if (run.topLeft.x() == x) return &run;
        return nullptr;
    }
    std::string RightAlignedAt(const std::vector<RecordedText>& row, int edge)
    {
        for (const RecordedText& run : row)
            if (run.topLeft.x() + WidthOf(baseFont, run.text) == edge) return run.text;
        return {};
    }

    // The name column of every entry row of the pages, in order.
    static std::vector<std::string> NamesOn(const std::vector<RecordedPage>& pages, std::size_t first = 0)
    {
        std::vector<std::string> names;
        for (std::size_t p = first; p < pages.size(); ++p)
            for (const RecordedText& run : pages[p].texts)
                if (run.topLeft.x() == kNameX) names.push_back(run.text);
        return names;
    }

    ListingPageRoutine page = PrintPreview5PrintPage;
};

TEST_F(IndexPageTest, Golden_index_sorted_under_letter_headings_with_repeats_dropped)
{
    options.Footer = 1;
    options.Border = 7;
    SetEntries({
        "formcreate (tledgerform)%procedure%ledger.pas%1%12",
        "balance (tledgerform)%function%ledger.pas%2%57",
        "Balance (tledgerform)%function%ledger.pas%2%61",
        "create (taccount)%constructor%accounts.pas%1%8",
        "create (taccount)%constructor%accounts.pas%1%8",
        "destroy (taccount)%destructor%accounts.pas%3%120",
        "post%procedure%accounts.pas%9%280",
        "post%procedure%accounts.pas%10%301",
        "register%procedure%accounts.pas%1",
        "%procedure%broken.pas%4%7",
        "total%function%my%units.pas%2%33",
        "zap%procedure%ledger.pas%5%200",
        "apply%function%ledger.pas%4%150",
        "Archive%procedure%ledger.pas%4%160",
    });
    ASSERT_EQ(DrawAllPages(page), 1);
    ExpectGolden("index_page_ledger.txt", DescribePage(DrawnPages().back()));
}

TEST_F(IndexPageTest, names_stand_clear_of_the_widest_kind_and_0_75_inch_in)
{
    SetEntries({"create (taccount)%constructor%accounts.pas%1%8"});
    struct Case {
        const char* label;
        const char* font;
        int nameX;
    };
    const std::vector<Case> cases = {
        {"a font too wide for the column", "Courier New", 225 + WidthOf(baseFont, "constructor ")},
        {"a font the column holds", "Arial", 225 + 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        baseFont.SetName(c.font);
        info = BeginRun();
        const auto row = RowsOf(DrawPage(page, 1)).back();
        ASSERT_EQ(row.size(), 5u);
        EXPECT_EQ(row[1].text, "create (taccount)");
        EXPECT_EQ(row[1].topLeft.x(), c.nameX);
        EXPECT_GT(row[1].topLeft.x(), row[0].topLeft.x() + WidthOf(baseFont, row[0].text));
    }
}

TEST_F(IndexPageTest, empty_index_gives_one_page_with_header_titles_and_footer_rule)
{
    model.IndexEntries.Clear();
    EXPECT_EQ(DrawAllPages(page), 1);
    EXPECT_TRUE(Info().LastPage);
    const RecordedPage& drawn = DrawnPages().back();
    std::vector<std::string> texts;
    for (const RecordedText& run : drawn.texts) texts.push_back(run.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"c:\\projects\\ledger.dpr", "Index", "Unit", "Line", "Page"}));
    ASSERT_EQ(drawn.lines.size(), 2u);
    EXPECT_EQ(drawn.lines.back().line.y1(), 3300 - 225);
}

TEST_F(IndexPageTest, letter_headings_ignore_case_and_empty_names_get_none)
{
    struct Case {
        const char* label;
        std::vector<std::string> entries;
        std::vector<std::string> headings;
    };
    const std::vector<Case> cases = {
        {"a and B under A and B", {"Bx%function%u.pas%1", "ax%function%u.pas%1"}, {"A", "B"}},
        {"b and B share one heading", {"bx%function%u.pas%1", "By%function%u.pas%1"}, {"B"}},
        {"an empty name has no heading", {"%procedure%u.pas%1", "cx%function%u.pas%1"}, {"C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetEntries(c.entries);
        info = BeginRun();
        std::vector<std::string> headings;
        for (const RecordedText& run : DrawPage(page, 1).texts)
            if (FontRole(run) == "header" && run.topLeft.x() == kKindX && run.text.size() == 1) headings.push_back(run.text);
        EXPECT_EQ(headings, c.headings);
    }
}

TEST_F(IndexPageTest, fields_are_read_from_both_ends_of_an_entry)
{
    struct Case {
        const char* label;
        std::string entry;
        std::int16_t lineNo;
        std::string kind, name, unit, line, page;
    };
    const std::vector<Case> cases = {
        {"five fields", "max%function%unit1.pas%3%17", 1, "function", "max", "unit1.pas", "17", "3"},
        {"no line field", "max%function%unit1.pas%3", 1, "function", "max", "unit1.pas", "", "3"},
        {"line numbers off", "max%function%unit1.pas%3%17", 0, "function", "max", "unit1.pas", "", "3"},
        {"an empty name", "%procedure%unit1.pas%4%7", 1, "procedure", "", "unit1.pas", "7", "4"},
        {"a percent sign in the file name", "max%function%my%unit.pas%3%17", 1, "function", "max", "my%unit.pas", "17", "3"},
        {"a percent sign in the file name, no line", "max%function%50%off.pas%12", 1, "function", "max", "50%off.pas", "", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        options.LineNo = c.lineNo;
        SetEntries({c.entry});
        info = BeginRun();
        const auto rows = RowsOf(DrawPage(page, 1));
        const auto& row = rows.back();
        ASSERT_NE(RunAt(row, kKindX), nullptr);
        EXPECT_EQ(RunAt(row, kKindX)->text, c.kind);
        EXPECT_EQ(RunAt(row, kNameX) ? RunAt(row, kNameX)->text : "", c.name);
        ASSERT_NE(RunAt(row, kUnitX), nullptr);
        EXPECT_EQ(RunAt(row, kUnitX)->text, c.unit);
        EXPECT_EQ(RightAlignedAt(row, kLineEdge), c.line);
        EXPECT_EQ(RightAlignedAt(row, kPageEdge), c.page);
        const bool lineTitle = !RunsWithText(DrawnPages().back(), "Line").empty();
        EXPECT_EQ(lineTitle, c.lineNo == 1);
        if (lineTitle) EXPECT_EQ(RunsWithText(DrawnPages().back(), "Line").front().topLeft.x(), kLineTitleX);
    }
}

TEST_F(IndexPageTest, entries_are_ordered_by_their_whole_text)
{
    SetEntries({"post%procedure%a.pas%9", "post%procedure%a.pas%10", "Open%function%a.pas%1"});
    const auto rows = RowsOf(DrawPage(page, 1));
    std::vector<std::string> pages;
    for (const auto& row : rows)
        if (const RecordedText* kind = RunAt(row, kKindX); kind && FontRole(*kind) == "base") pages.push_back(RightAlignedAt(row, kPageEdge));
    EXPECT_EQ(pages, (std::vector<std::string>{"1", "10", "9"}));
}

TEST_F(IndexPageTest, double_spacing_doubles_entries_and_headings_alike)
{
    options.Space = 2;
    SetEntries({"ax%function%u.pas%1", "ay%function%u.pas%1", "bx%function%u.pas%1"});
    const auto rows = RowsOf(DrawPage(page, 1));
    ASSERT_GE(rows.size(), 5u);
    const int letter = listing.State.LineHeight / 2;
    for (std::size_t r = rows.size() - 5; r + 1 < rows.size(); ++r)
        EXPECT_EQ(rows[r + 1].front().topLeft.y() - rows[r].front().topLeft.y(), 2 * letter);
}

// Entries all under one heading, so that every row of a page is an entry.
std::vector<std::string> NumberedEntries(int count, const std::string& prefix = "a")
{
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%05d", prefix.c_str(), i);
        entries.push_back(std::string(name) + "%procedure%unit" + std::to_string(i % 40) + ".pas%" +
                          std::to_string(1 + i / 50) + "%" + std::to_string(10 + i));
    }
    return entries;
}

TEST_F(IndexPageTest, repeated_entries_print_once_on_a_page_and_again_on_the_next)
{
    SetEntries(NumberedEntries(300));
    DrawPage(page, 1);
    const int perPage = Info().StartLine[2];

    // Two equal entries in mid-page take one row, so the page ends between the last two.
    std::vector<std::string> entries = NumberedEntries(perPage - 2);
    entries.insert(entries.end(), 2, "a00005b%procedure%unit1.pas%1%1");
    entries.insert(entries.end(), 2, "azz%procedure%unit1.pas%7%1");
    SetEntries(entries);
    info = BeginRun();
    const std::size_t first = DrawnPages().size();
    ASSERT_EQ(DrawAllPages(page), 2);
    EXPECT_EQ(RunsWithText(DrawnPages()[first], "a00005b").size(), 1u);
    EXPECT_EQ(RunsWithText(DrawnPages()[first], "azz").size(), 1u);
    EXPECT_EQ(RunsWithText(DrawnPages()[first + 1], "azz").size(), 1u);
}

TEST_F(IndexPageTest, footer_rule_on_every_page_one_line_higher_with_the_footer_on)
{
    SetEntries(NumberedEntries(200));
    const int pages = DrawAllPages(page);
    const std::int32_t second = Info().StartLine[2];
    options.Footer = 1;
    info = BeginRun();
    const std::size_t first = DrawnPages().size();
    EXPECT_EQ(DrawAllPages(page), pages);
    EXPECT_EQ(Info().StartLine[2], second);
    for (std::size_t p = first; p < DrawnPages().size(); ++p) {
        ASSERT_EQ(DrawnPages()[p].lines.size(), 2u);
        EXPECT_EQ(DrawnPages()[p].lines.back().line.y1(), 3300 - 225 - listing.State.LineHeight);
    }
}

TEST_F(IndexPageTest, index_of_20000_entries_pages_in_any_order_and_keeps_every_entry)
{
    std::vector<std::string> entries = NumberedEntries(20000, "n");
    std::reverse(entries.begin(), entries.end());
    SetEntries(entries);
    const int pages = DrawAllPages(page);
    ASSERT_TRUE(Info().LastPage);
    EXPECT_FALSE(Info().ListingCut);
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "n%05d", i);
        expected.emplace_back(name);
    }
    EXPECT_EQ(NamesOn(DrawnPages()), expected);
    std::vector<std::string> inOrder;
    for (const RecordedPage& drawn : DrawnPages()) {
        inOrder.push_back(DescribePage(drawn));
        for (const RecordedText& run : drawn.texts) EXPECT_LT(run.topLeft.y(), 3300 - 225);
    }
    info = BeginRun();
    for (int p : {pages, pages / 3, 2}) {
        SCOPED_TRACE("page " + std::to_string(p));
        EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[static_cast<std::size_t>(p - 1)]);
    }
}

// A name or unit file too long for its column goes on under itself; kind, unit, line and page
// stay on the entry's first row, and no piece reaches the next column.
TEST_F(IndexPageTest, long_name_and_unit_file_wrap_under_themselves_clear_of_the_next_column)
{
    const std::string longName = std::string(180, 'q') + " (tledgerformwithaverylongclassname)";
    const std::string longUnit = "reconciliation_of_the_accounts_of_the_month.pas";
    struct Case {
        const char* label;
        std::string entry, name, unitFile;
    };
    const std::vector<Case> cases = {
        {"entry of 255 characters", std::string(230, 'q') + "%procedure%unit1.pas%3%17", std::string(230, 'q'), "unit1.pas"},
        {"a name of two words breaks at its blank", longName + "%procedure%unit1.pas%3%17", longName, "unit1.pas"},
        {"a unit file longer than its column", "post%procedure%" + longUnit + "%3%17", "post", longUnit},
    };
    const int blank = WidthOf(baseFont, " ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetEntries({c.entry, "r%function%unit2.pas%4%20"});
        info = BeginRun();
        const auto rows = RowsOf(DrawPage(page, 1));
        // Rows: the header, the titles, the heading, the entry's rows, the heading R and its entry.
        ASSERT_GE(rows.size(), 6u);
        const auto& firstRow = rows[3];
        ASSERT_TRUE(RunAt(firstRow, kKindX) && RunAt(firstRow, kNameX) && RunAt(firstRow, kUnitX));
        EXPECT_EQ(RunAt(firstRow, kKindX)->text, "procedure");
        EXPECT_EQ(RightAlignedAt(firstRow, kPageEdge), "3");
        EXPECT_EQ(RightAlignedAt(firstRow, kLineEdge), "17");
        std::string name, unitFile;
        for (std::size_t r = 3; r + 2 < rows.size(); ++r) {
            for (const RecordedText& run : rows[r]) {
                const int right = run.topLeft.x() + WidthOf(baseFont, run.text);
                if (run.topLeft.x() == kNameX) {
                    name += run.text;
                    EXPECT_LE(right, kUnitX - blank) << run.text;
                } else if (run.topLeft.x() == kUnitX) {
                    unitFile += run.text;
                    EXPECT_LE(right, kLineEdge - WidthOf(baseFont, "17") - blank) << run.text;
                } else {
                    EXPECT_EQ(r, 3u) << "only name and unit file go on in further rows: " << run.text;
                }
            }
            if (r > 3) EXPECT_EQ(rows[r].front().topLeft.y(), rows[r - 1].front().topLeft.y() + listing.State.LineHeight);
        }
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(unitFile, c.unitFile);
        EXPECT_EQ(RunAt(rows.back(), kNameX)->text, "r");
    }
}

} // namespace
