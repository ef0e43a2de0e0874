// The project source, routine list and index pages on Letter and on a narrow sheet, double
// spaced, with header and footer: no text over another, over a rule, off the sheet or below
// the body limit, every character kept in order, and a page that takes up a line carried
// from the page before is the same page when it is asked for first.
#include "listing_fixture.h"
#include "page_layout_check.h"

#include "listing/index_page.h"
#include "listing/project_source_page.h"
#include "listing/routine_list_page.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A routine heading of about 230 characters: three rows on a Letter line in 10 points.
std::string ThreeRowHeading(int i)
{
    return "procedure TLedgerForm.ReconcileAccount" + std::to_string(i) +
           "(const Account: TAccount; const Statement: TBankStatement; AsOf, Until: TDateTime; "
           "Tolerance: Currency; Options: TReconcileOptions; var Differences: TDifferenceList; "
           "out Matched: Integer);";
}

bool IsBodyText(const RecordedText& run) { return FontRole(run) == "base" || FontRole(run) == "reserved"; }

enum class ListPage { ProjectSource, RoutineList, Index };

ListingPageRoutine RoutineOf(ListPage page)
{
    switch (page) {
    case ListPage::ProjectSource: return PrintPreview1PrintPage;
    case ListPage::RoutineList: return PrintPreview4PrintPage;
    case ListPage::Index: return PrintPreview5PrintPage;
    }
    return {};
}

struct SheetCase {
    const char* label;
    int dpi;
    double widthInches, heightInches;
};

const SheetCase kLetter{"Letter", 300, 8.5, 11};
const SheetCase kNarrowSheet{"narrow sheet", 300, 5.5, 8.5};

struct ContentCase {
    const char* label;
    ListPage page;
    std::vector<std::string> lines;
    int dpi = 300;
    std::int16_t fontSize = 10;
    std::int16_t space = 2;
    bool letterOnly = false;   // 16 bits hold no more than a Letter sheet at the resolution, or the
                               // narrow sheet has no room for a row of the font
};

std::vector<ContentCase> ContentCases()
{
    std::vector<std::string> headings, sourceLines, entries;
    for (int i = 0; i < 120; ++i) {
        headings.push_back(i % 3 == 1 ? ThreeRowHeading(i) : "function TLedgerForm.Total" + std::to_string(i) + ": Currency;");
        sourceLines.push_back(i % 4 == 2 ? "  Application.CreateForm(" + Repeated("TReconciliationForm", 7) + ", F);"
                                         : "  " + ThreeRowHeading(i));
        const std::string name = i % 3 == 0 ? "reconcileaccountagainstthebankstatementofthemonth" + std::to_string(i) +
                                                  " (tledgerform)"
                                            : "total" + std::to_string(1000 + i);
        entries.push_back(name + "%procedure%" + (i % 5 == 0 ? "reconciliation_of_accounts.pas" : "ledger.pas") +
                          "%" + std::to_string(1 + i / 40) + "%" + std::to_string(100 + i));
    }
    const std::string stringConstant = "'" + Repeated("x", 130) + "'";
    return {
        {"routine items of three rows near the foot of every page", ListPage::RoutineList, headings},
        {"project lines of three rows and words wider than the column", ListPage::ProjectSource, sourceLines},
        {"index names and unit files longer than their columns", ListPage::Index, entries},
        {"routine item with a 128-character word", ListPage::RoutineList,
         {"procedure " + Repeated("w", 128) + ";", "function Next: Integer;"}},
        {"routine item whose first word is wider than the column", ListPage::RoutineList,
         {Repeated("TLedgerForm.", 12) + " (const Account: TAccount; const Statement: TBankStatement);"}},
        {"project line with a 128-character word", ListPage::ProjectSource, {"uses " + Repeated("w", 128) + ";", "begin"}},
        // Measured whole, these words are wider than 16 bits tell.
        {"132-character string constant at 2,978 units an inch", ListPage::ProjectSource,
         {"  Caption := " + stringConstant + ";", "end."}, 2978, 10, 2, true},
        {"132-character default in a routine item at 2,978 units an inch", ListPage::RoutineList,
         {"procedure Show(const S: string = " + stringConstant + ");", "procedure Hide;"}, 2978, 10, 2, true},
        {"132-character name in the index at 2,978 units an inch", ListPage::Index,
         {Repeated("n", 132) + "%procedure%ledger.pas%1%10", "other%function%ledger.pas%2%20"}, 2978, 10, 2, true},
        {"200-character word at 100 points", ListPage::ProjectSource, {Repeated("q", 200) + " end;", "x"}, 300, 100, 0,
         true},
        {"200-character word at 100 points in a routine item", ListPage::RoutineList,
         {"procedure " + Repeated("q", 200) + ";"}, 300, 100, 0, true},
    };
}

struct LayoutCase {
    ContentCase content;
    SheetCase sheet;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.content.label << " on " << c.sheet.label; }

std::vector<LayoutCase> LayoutCases()
{
    std::vector<LayoutCase> cases;
    for (const ContentCase& content : ContentCases()) {
        cases.push_back({content, kLetter});
        if (!content.letterOnly) cases.push_back({content, kNarrowSheet});
    }
    return cases;
}

class ListPagesLayoutTest : public ListingTest {
protected:
    ListPagesLayoutTest()
    {
        listing.ReservedWords = {"constructor", "function", "procedure"};
        model.ListingFileName = "ledger.pas";
        options.Header = 1;
        options.Line1A = 2;
        options.Footer = 1;
        options.Line3B = 3;
        options.Space = 2;
        options.LineNo = 1;
    }

    // Before any page is drawn.
    void UseSheet(const SheetCase& sheet, int dpi)
    {
        const QSize size(static_cast<int>(sheet.widthInches * dpi), static_cast<int>(sheet.heightInches * dpi));
        const int offset = dpi / 4;
        UsePrinter(std::make_unique<RecordingPrintDevice>(
            dpi, dpi, size, QRect(offset, offset, size.width() - 2 * offset, size.height() - 2 * offset)));
        sheet_ = size;
        dpi_ = dpi;
    }

    void SetContent(const std::vector<std::string>& lines)
    {
        listing.RoutineItems = lines;
        SetLines(model.ProjectSourceLines, lines);
        SetLines(model.IndexEntries, lines);
    }

    // Draws every page of a fresh run in order; the faults of every page, each named by its page.
    std::vector<std::string> FaultsOfEveryPage(ListPage page)
    {
        const std::size_t first = printer->Jobs().empty() ? 0 : DrawnPages().size();
        info = BeginRun();
        const int pages = DrawAllPages(RoutineOf(page));
        run_.assign(DrawnPages().begin() + static_cast<std::ptrdiff_t>(first), DrawnPages().end());
        std::vector<std::string> faults;
        const double limit = sheet_.height() - listing.State.BottomMargin;
        for (int p = 0; p < pages; ++p) {
            const RecordedPage& drawn = run_[static_cast<std::size_t>(p)];
            std::vector<std::string> found = LayoutFaults(drawn, sheet_);
            const std::vector<std::string> below = TextsBelow(drawn, limit, [](const RecordedText& run) { return !IsBodyText(run); });
            found.insert(found.end(), below.begin(), below.end());
            for (const std::string& fault : found) faults.push_back("page " + std::to_string(p + 1) + ": " + fault);
        }
        return faults;
    }

    // The body texts of the run drawn last at x (any x when x < 0), in the order drawn.
    std::string BodyTextAt(int x) const
    {
        std::string text;
        for (const RecordedPage& drawn : run_)
            for (const RecordedText& run : drawn.texts)
                if (IsBodyText(run) && (x < 0 || run.topLeft.x() == x)) text += run.text;
        return text;
    }

    // The index's name column: 0.75 inch in from the left margin, or the widest kind's width.
    int IndexNameColumn()
    {
        return listing.State.LeftMargin +
               std::max<int>(static_cast<int>(std::lround(0.75 * dpi_)), WidthOf(baseFont, "constructor "));
    }

    QSize sheet_ = QSize(2550, 3300);
    int dpi_ = 300;
    std::vector<RecordedPage> run_;
};

class ListPagesOnSheetsTest : public ListPagesLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ListPagesOnSheetsTest, no_text_over_another_over_a_rule_off_the_sheet_or_below_the_body)
{
    const ContentCase& c = GetParam().content;
    UseSheet(GetParam().sheet, c.dpi);
    baseFont.SetSize(c.fontSize);
    reserveFont.SetSize(c.fontSize);
    options.Space = c.space;
    SetContent(c.lines);
    for (const std::string& fault : FaultsOfEveryPage(c.page)) ADD_FAILURE() << fault;
    ASSERT_TRUE(Info().LastPage);
    std::string expected;
    if (c.page == ListPage::Index) {
        // The names in their column, in the order of the sorted index.
        for (const std::string& entry : model.IndexEntries.Strings()) expected += entry.substr(0, entry.find('%'));
        EXPECT_EQ(WithoutBlanks(BodyTextAt(IndexNameColumn())), WithoutBlanks(expected));
        return;
    }
    for (const std::string& line : c.lines) expected += line;
    EXPECT_EQ(WithoutBlanks(BodyTextAt(-1)), WithoutBlanks(expected)) << "every character once, in order";
}

INSTANTIATE_TEST_SUITE_P(Sheets, ListPagesOnSheetsTest, ::testing::ValuesIn(LayoutCases()));

// Texts are bytes: valid UTF-8 is shown as UTF-8, anything else as Windows-1252. A word is cut
// only where one of its characters ends, so every piece shows the characters of the word.
TEST_F(ListPagesLayoutTest, word_wider_than_the_column_is_cut_between_its_characters)
{
    struct Case {
        const char* label;
        std::string word, shown;
    };
    const std::vector<Case> cases = {
        {"German in UTF-8", Repeated("\xC3\xA4\xC3\x9F", 60), Repeated("\xC3\xA4\xC3\x9F", 60)},
        {"Cyrillic in UTF-8", Repeated("\xD0\x96", 110), Repeated("\xD0\x96", 110)},
        {"euro signs in UTF-8", Repeated("\xE2\x82\xAC", 80), Repeated("\xE2\x82\xAC", 80)},
        {"Windows-1252", Repeated("\xE4\x80", 100), Repeated("\xC3\xA4\xE2\x82\xAC", 100)},
    };
    options.Header = 0;
    options.Footer = 0;
    baseFont.SetSize(12);   // 70 characters to a row of Letter
    for (const ListPage page : {ListPage::ProjectSource, ListPage::RoutineList}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            SetContent({c.word});
            ASSERT_EQ(FaultsOfEveryPage(page), std::vector<std::string>{});
            std::string shown;
            for (const RecordedPage& drawn : run_)
                for (const TextBox& text : TextBoxes(drawn)) {
                    if (!IsBodyText(*text.run)) continue;
                    shown += text.run->text;
                    EXPECT_LE(text.box.right(), listing.State.RightEdge + 1.0) << text.run->text;
                }
            EXPECT_EQ(shown, c.shown + " ");
        }
    }
}

// Each page lists lines whose rows reach past the foot of a page, so that most pages take
// up a line the page before began.
TEST_F(ListPagesLayoutTest, page_that_takes_up_a_carried_line_is_the_same_when_asked_for_first)
{
    std::vector<std::string> lines, entries;
    for (int i = 0; i < 60; ++i) {
        lines.push_back(ThreeRowHeading(i) + " " + ThreeRowHeading(i + 1));
        entries.push_back(Repeated("reconcile" + std::to_string(i), 12) + "%procedure%ledger.pas%1%" + std::to_string(i));
    }
    for (const ListPage page : {ListPage::ProjectSource, ListPage::RoutineList, ListPage::Index}) {
        SCOPED_TRACE(static_cast<int>(page));
        SetContent(page == ListPage::Index ? entries : lines);
        ASSERT_TRUE(FaultsOfEveryPage(page).empty());
        const std::vector<RecordedPage> inOrder = run_;
        const TNEWPageInfo laidOut = Info();
        int carried = 0;
        for (std::size_t p = 2; p <= inOrder.size(); ++p) {
            if (laidOut.StartRow[p] == 0) continue;
            ++carried;
            info = BeginRun();
            EXPECT_EQ(DescribePage(DrawPage(RoutineOf(page), static_cast<std::int16_t>(p))), DescribePage(inOrder[p - 1]))
                << "page " << p;
            EXPECT_EQ(Info().StartLine[p + 1], laidOut.StartLine[p + 1]);
            EXPECT_EQ(Info().StartRow[p + 1], laidOut.StartRow[p + 1]);
        }
        EXPECT_GE(carried, static_cast<int>(inOrder.size()) / 2) << "pages that take up a carried line";
    }
}

} // namespace
