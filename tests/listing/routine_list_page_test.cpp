/*
 * Draws lists of routine headings through PrintPreview4PrintPage and checks fonts, wrapping,
 * header, footer and paging. The fixture supplies six headings, and most tests replace them with
 * items that bring out one rule. Runs are told apart by the role of their font: base for plain
 * words, reserved for a leading keyword, others for header and footer. The last test puts 10000
 * items through the layout checks, then draws pages out of order in a new run.
 */
#include "listing_fixture.h"
#include "page_layout_check.h"

#include "listing/routine_list_page.h"
#include "source/text_helpers.h"

namespace {

constexpr int kLeft = 225, kRightEdge = 2325;

// A heading that needs two rows.
std::string LongHeading(int i)
{
    return "procedure TAccount.Post" + std::to_string(i) +
           "(const Entry: TJournalEntry; Amount, Tax, Discount: Currency; const Memo: string; var Done: Boolean);";
}

class RoutineListPageTest : public ListingTest {
protected:
    RoutineListPageTest()
    {
        // Neither "class" nor "destructor" is listed, so the headings that begin with them stay in
        // the base font.
        listing.ReservedWords = {"begin", "constructor", "end", "function", "procedure"};
        model.ListingFileName = "ledger.pas";
        listing.RoutineItems = {
            "procedure TLedgerForm.FormCreate(Sender: TObject);",
            "function TLedgerForm.Balance(const Account: string; AsOf: TDateTime): Currency;",
            "constructor TAccount.Create(AOwner: TComponent);",
            "class procedure TAccount.Register;",
            "function TAccount.PostEntry(const Entry: TJournalEntry; Amount, Tax, Discount: Currency; "
            "const Memo: string; Posted: Boolean): Boolean;",
            "destructor TAccount.Destroy;",
        };
    }
    ListingPageRoutine page = PrintPreview4PrintPage;
};

TEST_F(RoutineListPageTest, Golden_routine_list_with_header_footer_and_a_wrapped_heading)
{
    options.Header = 1;
    options.Line1A = 1;
    options.Line1C = 2;
    options.Footer = 1;
    options.Line3B = 3;
    options.Line3C = 4;
    options.Reserve = 1;
    // Exactly one page is required, so that the golden text covers the whole list.
    ASSERT_EQ(DrawAllPages(page), 1);
    ExpectGolden("routine_list_ledger.txt", DescribePage(DrawnPages().back()));
}

struct KeywordCase {
    const char* label;
    std::string item;
    std::vector<std::string> reserved;
    std::int16_t reserve;
    // The first word as drawn, after any change of case and with its trailing blank.
    std::string firstRun;
    std::string role;
};

TEST_F(RoutineListPageTest, only_a_heading_keyword_in_the_reserved_words_gets_their_font)
{
    // Reserve 1 draws the keyword in capitals, 2 in lower case, and 0 as written. "Procedure"
    // matches the entry "procedure", but "function" does not match "FUNCTION": the case of the
    // heading's word is ignored, that of the list's entry is not.
    const std::vector<KeywordCase> cases = {
        {"keyword in capitals with Reserve 1", "Procedure Save;", {"procedure"}, 1, "PROCEDURE ", "reserved"},
        {"keyword in lower case with Reserve 2", "Procedure Save;", {"procedure"}, 2, "procedure ", "reserved"},
        {"keyword as written with Reserve 0", "Procedure Save;", {"procedure"}, 0, "Procedure ", "reserved"},
        {"object line of a form", "object button1 : tbutton", {"object"}, 1, "OBJECT ", "reserved"},
        {"only the first word is tested", "class procedure Save;", {"procedure", "class"}, 1, "class ", "base"},
        {"keyword missing from the list", "function Total: Integer;", {"procedure"}, 1, "function ", "base"},
        {"the comparison is exact", "function Total: Integer;", {"FUNCTION"}, 1, "function ", "base"},
        {"a reserved word that is no heading keyword", "begin", {"begin"}, 1, "begin ", "base"},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.label);
        listing.ReservedWords = c.reserved;
        options.Reserve = c.reserve;
        listing.RoutineItems = {c.item};
        info = BeginRun();
        const RecordedPage& drawn = DrawPage(page, 1);
        ASSERT_FALSE(drawn.texts.empty());
        EXPECT_EQ(drawn.texts.front().text, c.firstRun);
        EXPECT_EQ(FontRole(drawn.texts.front()), c.role);
        // Later words stay in the base font even when they are listed keywords, like "procedure"
        // after "class".
        for (std::size_t k = 1; k < drawn.texts.size(); ++k) EXPECT_EQ(FontRole(drawn.texts[k]), "base");
    }
}

TEST_F(RoutineListPageTest, wrapped_heading_continues_after_its_first_word_and_three_blanks)
{
    // The new list is built in full before it replaces the old one, so item 4 can still be read
    // here.
    listing.RoutineItems = {listing.RoutineItems[4], "destructor TAccount.Destroy;"};
    const auto rows = RowsOf(DrawPage(page, 1));
    ASSERT_EQ(rows.size(), 3u);
    // The indent is the first word and three blanks, eleven characters for "function", so it
    // differs from one keyword to another.
    EXPECT_EQ(rows[1].front().topLeft.x(), kLeft + WidthOf(baseFont, "function   "));
    EXPECT_EQ(rows[2].front().text, "destructor ");
    // The last word of a row is measured without its blank, which may pass the edge.
    for (const auto& row : rows) EXPECT_LE(row.back().topLeft.x() + WidthOf(baseFont, TrimText(row.back().text)), kRightEdge);
}

TEST_F(RoutineListPageTest, blanks_between_words_keep_their_width)
{
    listing.RoutineItems = {"procedure  Save;"};
    const RecordedPage& drawn = DrawPage(page, 1);
    // Two blanks in a row give three runs: "procedure ", a run of one blank for the empty word
    // between them, and the word "Save;".
    ASSERT_EQ(drawn.texts.size(), 3u);
    EXPECT_EQ(drawn.texts[1].text, " ");
    EXPECT_EQ(drawn.texts[2].topLeft.x(), kLeft + WidthOf(baseFont, "procedure ") + WidthOf(baseFont, " "));
}

TEST_F(RoutineListPageTest, footer_reads_functions_and_procedures_on_every_page_and_moves_only_its_rule)
{
    listing.RoutineItems.clear();
    for (int i = 0; i < 150; ++i) listing.RoutineItems.push_back("procedure Step" + std::to_string(i) + ";");
    const int plainPages = DrawAllPages(page);
    // Kept as a number, because the new run begun below has start lines of its own.
    const std::int32_t plainSecond = Info().StartLine[2];

    options.Footer = 1;
    options.Line3B = 4;
    info = BeginRun();
    // Drawn pages pile up over both runs, so the check has to start behind those of the run
    // without a footer.
    const std::size_t firstPage = DrawnPages().size();
    EXPECT_EQ(DrawAllPages(page), plainPages);
    EXPECT_EQ(Info().StartLine[2], plainSecond);
    for (std::size_t p = firstPage; p < DrawnPages().size(); ++p) {
        const RecordedPage& drawn = DrawnPages()[p];
        EXPECT_EQ(RunsWithText(drawn, "Functions & Procedures").size(), 1u);
        // With the header off, the footer's rule is the only line on the page.
        ASSERT_EQ(drawn.lines.size(), 1u);
        EXPECT_EQ(drawn.lines.front().line.y1(), 3300 - 225 - listing.State.LineHeight);
    }
}

TEST_F(RoutineListPageTest, empty_list_gives_one_page_with_header_and_footer)
{
    options.Header = 1;
    options.Line1A = 2;
    options.Footer = 1;
    listing.RoutineItems.clear();
    EXPECT_EQ(DrawAllPages(page), 1);
    EXPECT_TRUE(Info().LastPage);
    const RecordedPage& drawn = DrawnPages().back();
    // One text from the header and one from the footer; an empty list adds no run between them.
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_EQ(drawn.texts[0].text, "ledger.pas");
    EXPECT_EQ(drawn.texts[1].text, "Functions & Procedures");
}

TEST_F(RoutineListPageTest, list_of_10000_items_pages_in_any_order_and_keeps_to_the_sheet)
{
    options.Header = 1;
    options.Line1A = 2;
    options.Footer = 1;
    listing.RoutineItems.clear();
    // Items of two rows and of five, so that some reach past the foot of their page.
    for (int i = 0; i < 10000; ++i)
        listing.RoutineItems.push_back(i % 7 == 3   ? LongHeading(i)
                                       : i % 13 == 5 ? LongHeading(i) + " " + LongHeading(i + 1) + " " + LongHeading(i + 2)
                                                    : "function F" + std::to_string(i) + ": Integer;");
    const int pages = DrawAllPages(page);
    ASSERT_TRUE(Info().LastPage);
    // The start recorded after the last page equals the number of items, so none was left over at
    // the end.
    EXPECT_EQ(Info().StartLine[static_cast<std::size_t>(pages + 1)], 10000);
    const double bodyLimit = 3300 - listing.State.BottomMargin;
    std::vector<std::string> inOrder;
    for (const RecordedPage& drawn : DrawnPages()) {
        inOrder.push_back(DescribePage(drawn));
        for (const std::string& fault : LayoutFaults(drawn, QSize(2550, 3300))) ADD_FAILURE() << fault;
        // Header and footer are recognised by their fonts: a run that is neither base nor reserved
        // may stand below the body limit.
        for (const std::string& fault : TextsBelow(drawn, bodyLimit, [](const RecordedText& run) {
                 return FontRole(run) != "base" && FontRole(run) != "reserved";
             }))
            ADD_FAILURE() << fault;
        for (const RecordedText& run : drawn.texts) {
            EXPECT_GE(run.topLeft.x(), kLeft);
            EXPECT_LE(run.topLeft.x() + WidthOf(baseFont, TrimText(run.text)), kRightEdge);
        }
    }
    // In a new run the last page comes first, so all pages before it have to be measured. The
    // middle page and page 1 are then drawn from start lines already known, and all three must
    // equal their first drawing.
    info = BeginRun();
    for (int p : {pages, pages / 2, 1}) {
        SCOPED_TRACE("page " + std::to_string(p));
        // Pages count from 1 and inOrder from 0.
        EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[static_cast<std::size_t>(p - 1)]);
    }
}

} // namespace
