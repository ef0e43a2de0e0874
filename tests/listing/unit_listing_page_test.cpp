/*
 * Draws listing pages of small made-up Pascal units on recording devices and checks what was
 * drawn: texts, positions, index entries and the state saved at page starts. Test bodies share one
 * pattern: the fixture sets options and begins a run, the test replaces the lines, and pages are
 * then drawn through the page routine held in a member, so the same checks can run on another
 * routine. Golden cases compare with stored records; the order tests first record the pages from 1
 * to the last and then compare other orders with that record. The rest cover sheets and fonts at
 * the limits of 16-bit units, the fields of an index entry, and input that is unclosed or too
 * long.
 */
#include "listing_fixture.h"
#include "page_layout_check.h"

#include "listing/unit_index_entry.h"
#include "listing/unit_listing_page.h"

#include "source/reserved_words.h"
#include "source/text_helpers.h"

#include <QByteArrayView>
#include <algorithm>
#include <map>
#include <set>

namespace {

// The keyword rules the page cycle relies on, and no more: the section lines and routine
// headings ask for a gap row, a heading marks its name and makes its index entry, and a
// routine's final end and the section lines ask for a separator row.
void HeadingRules(TListingContext& listing, const TRuleWord& word, const TRoutineHeadingHandler& onHeading)
{
    if (word.k != 0) return;
    TUnitPageState& unit = listing.Unit;
    // The comparisons are exact and in lower case. A later "interface" switches InImplementation
    // off again, so the flag follows the last section line seen.
    if (word.w == "implementation" || word.w == "interface") {
        unit.InImplementation = word.w == "implementation";
        unit.GapBefore = unit.RuleAfter = true;
    } else if (word.w == "procedure" || word.w == "function" || word.w == "constructor" || word.w == "destructor") {
        if (listing.Options.Bold == 1) listing.State.WordSlots[1].Style = wsRoutineName;
        onHeading(word.w);
        unit.GapBefore = true;
    } else if (word.w == "end;") {
        // The word must carry its semicolon: a plain "end" and the closing "end." ask for no
        // separator row here.
        unit.RuleAfter = true;
    }
}

// Base of the page tests. Its constructor sets the options before it begins the run; a derived
// test that changes options, fonts or lines afterwards has to draw or begin a run again before it
// reads results.
class UnitPageTest : public ListingTest {
protected:
    UnitPageTest()
    {
        options.LineNo = 1;
        options.Header = 1;
        options.Footer = 1;
        options.Line1A = 2;
        options.Line3B = 3;
        options.Space = 2;   // about 24 rows a page: small units run over pages
        // The words are copied into the listing, so a case may erase or add some without touching
        // kStartReservedWords.
        listing.ReservedWords.assign(kStartReservedWords.begin(), kStartReservedWords.end());
        model.ListingFileName = "c:\\ledger\\orders.pas";
        info = BeginUnitRun();
    }

    void Listing(const std::vector<std::string>& lines) { SetLines(model.ListingLines, lines); }

    std::string DescribeRun() { return DescribeUnitRun(page); }

    // Binds the small rule set above to the page routine, which gives it the three-argument form
    // the drawing helpers take. Being a member, it can be replaced by PrintPreview2PrintPage, and
    // every helper that is passed page then draws with that routine.
    ListingPageRoutine page = [](TListingContext& l, TPageInfo& i, TSpecialCanvas& c) {
        PrintUnitListingPage(l, i, c, HeadingRules);
    };
};

// A unit of several pages with a comment, a message call and routines on every page.
std::vector<std::string> SeveralPagesUnit()
{
    // Four opening lines, 14 rounds of nine lines, a comment of 32 lines and "end." make 163
    // lines, enough for the seven pages that the order tests name. The words stand apart by
    // blanks, as the listing holds them, and braces inside a string or after "//" are there to
    // tempt the comment tracking.
    std::vector<std::string> lines{"unit orders ;", "interface", "procedure post ( n : integer ) ;", "implementation"};
    for (int r = 0; r < 14; ++r) {
        const std::string n = std::to_string(r);
        for (const std::string& line :
             {"procedure torder" + n + ".post ( n : integer ) ;", std::string("begin"), std::string("{ the total of"),
              std::string("every row } total := n ;"),
              "showmessage ( ' posted " + n + " rows ' ) ;", std::string("if n > 0 then (* more *) inc ( n ) ;"),
              std::string("s := ' { ' + s ; // not { closed here"),
              std::string("end;"), std::string("")})
            lines.push_back(line);
        // Six rounds are listed by now, so the comment opens at line index 4 + 6 * 9 = 58. Its 30
        // inner lines exceed the roughly 24 rows of a page, so a page break falls inside it
        // wherever it starts.
        if (r == 5) {
            // A comment longer than a page: it runs over at least one page break.
            lines.push_back("{ the rows below");
            for (int c = 0; c < 30; ++c) lines.push_back("row " + std::to_string(c) + " is kept ;");
            lines.push_back("} done := true ;");
        }
    }
    lines.push_back("end.");
    return lines;
}

// A unit whose lines of about 250 characters wrap over several rows, so that some of them
// meet the foot of a page: routine headings that wrap (each makes one index entry), comments
// that open inside a wrapped line, a word wider than a row, and UTF-8 text.
std::vector<std::string> LongLinesUnit()
{
    std::vector<std::string> lines{"implementation"};
    for (int r = 0; r < 12; ++r) {
        const std::string n = std::to_string(r);
        std::string heading = "procedure tledger.post" + n + " (";
        // The parameters grow the heading until it has at least 225 characters. For post0 that is
        // 25 + 10 * 15 + 4 * 16 = 239, and the closing " ) ;" makes 243, still under 255.
        for (int a = 0; heading.size() < 225; ++a) heading += " a" + std::to_string(a) + " : integer ;";
        lines.push_back(heading + " ) ;");
        lines.push_back("begin");
        std::string sum = "total" + n + " :=";
        // The sum passes 200 characters before the brace is added, so the comment opens in a late
        // row of the wrapped line and closes only in the next line.
        for (int t = 0; sum.size() < 200; ++t) sum += " item" + std::to_string(t * (r + 1)) + " +";
        lines.push_back(sum + " { the rest of the rows is counted");
        lines.push_back("below } last ;");
        // Every third routine (0, 3, 6, 9) gets 60 w's in front of the UTF-8 letters, the others
        // 10, so the wrap falls at different places. The 130 x's form one word that has to be cut.
        lines.push_back("s := ' " + std::string(r % 3 == 0 ? 60 : 10, 'w') + "Größe Ä€ " + std::string(130, 'x') + " ' ;");
        // Routine 0 gets no extra line, routine 3 three, routine 4 none again. The uneven heights
        // keep the page ends from meeting the same part of each routine.
        for (int k = 0; k < r % 4; ++k) lines.push_back("x := x + " + n + " ;");
        lines.push_back("end;");
    }
    return lines;
}

// The letters of the listing's lines, blanks left out: what its pages must show, in order.
std::string LettersOf(const TStringList& lines)
{
    std::string letters;
    for (const std::string& line : lines.Strings())
        for (char c : line)
            if (c != ' ') letters += c;
    return letters;
}

// ---------------------------------------------------------------------------------------
// Golden page records: every text run and line of each page, and the index entries.

struct GoldenCase {
    const char* name;
    std::function<void(TDocSettings&, TListingContext&)> set;
    std::vector<std::string> lines;
};

std::string LongLine()
{
    // 255 characters whose last word must still be drawn.
    std::string line = "total := first";
    while (line.size() < 249) line += " + item";
    // The loop leaves 14 + 34 * 7 = 252 characters, so this cuts the last "item" down to "i". The
    // six characters of " + end" then bring the line to exactly 255.
    line.resize(249, 'x');
    return line + " + end";
}

// "@@@@@" is the page-break word. The cases place it alone on a line, before other words and twice
// in a row, since text after a break on the same line must still be drawn.
const std::vector<GoldenCase> kGoldenCases{
    {"message_calls", [](TDocSettings&, TListingContext&) {},
     {"showmessage ( ' Hello world ' );", "messagedlg ( ' Saved ' + FileName + ' now ', mtInformation , [ mbOK ] , 0 ) ;",
      "caption := ' begin ' ;", "showmessage ( ' open", "and still open ' + s ) ;", "x := 1 ;"}},
    {"comments", [](TDocSettings&, TListingContext&) {},
     {"{ one line } x := 1 ;", "y := 2 ; {", "every word here", "} z := 3 ;", "(* paren *) w := 4 ;",
      "a := ' { ' ;", "b := 5 ; (*", "open at the end *) c := 6 ;"}},
    {"page_breaks", [](TDocSettings&, TListingContext&) {},
     {"first := 1 ;", "@@@@@", "second := 2 ;", "@@@@@ x := 1 ;", "@@@@@ @@@@@ y := 2 ;", "last := 3 ;"}},
    {"blank_lines_auto", [](TDocSettings& o, TListingContext&) { o.Auto = 1; },
     {"a := 1 ;", "", " ", "b := 2 ;"}},
    {"blank_lines_kept", [](TDocSettings& o, TListingContext&) { o.Auto = 0; },
     {"a := 1 ;", "", " ", "b := 2 ;"}},
    {"no_line_numbers", [](TDocSettings& o, TListingContext&) { o.LineNo = 0; },
     {"implementation", "procedure tform1.button1click ( sender : tobject ) ;", "begin", "x := 1 ;", "end;"}},
    {"wrapping", [](TDocSettings&, TListingContext&) {},
     {LongLine(), std::string("word := ") + std::string(120, 'w') + " ;", std::string(255, 'z')}},
    {"spacer_on", [](TDocSettings& o, TListingContext&) { o.Spacer = 1; },
     {"interface", "procedure post ;", "implementation", "procedure tledger.post ;", "begin", "end;",
      "function total ( n : integer ) : integer ;", "begin", "end;"}},
    {"spacer_off", [](TDocSettings& o, TListingContext&) { o.Spacer = 0; },
     {"implementation", "procedure tledger.post ;", "begin", "end;", "function total : integer ;"}},
    {"reserve_upper_bold",
     [](TDocSettings& o, TListingContext&) {
         o.Reserve = 1;
         o.Bold = 1;
     },
     {"implementation", "procedure foo ( x : integer ) ;", "Begin", "if x then override ;", "private x ;",
      "y := 1 ; private", "end;", "procedure"}},
    {"reserve_lower_rstyle0",
     [](TDocSettings& o, TListingContext&) {
         o.Reserve = 2;
         o.RStyle = 0;
     },
     {"interface", "PRIVATE", "private a , b : integer ;", "Begin End;", "BEGIN"}},
    {"reserve_as_written_begin_removed",
     [](TDocSettings& o, TListingContext& l) {
         o.Reserve = 1;
         o.RStyle = 1;
         // Afterwards the list knows the word only in capitals, while the line below writes it in
         // small letters.
         std::erase(l.ReservedWords, "begin");
         l.ReservedWords.push_back("BEGIN");
     },
     {"begin end ;", "public x ;"}},
    {"line_comments",
     [](TDocSettings& o, TListingContext&) {
         o.Reserve = 1;
         o.Bold = 1;
     },
     {"procedure post ; // Do not quote object", "x := 1 ; // then begin { the loop", "s := ' { x ' ; t := ' (* y ' ; // it ' s",
      "{ it ' s } y := 2 ; { } z := 3 ;", "showmessage ( ' a // b { c ' ) ;", "w := 4 ; (* { *) v := 5 ;", "u := 6 ;"}},
    {"several_pages", [](TDocSettings& o, TListingContext&) { o.Bold = 1; }, SeveralPagesUnit()},
};

class UnitPageGolden : public UnitPageTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(UnitPageGolden, pages_are_as_recorded)
{
    // The setter runs after the fixture's constructor, so a case names only what differs from the
    // defaults there, such as LineNo = 0. It has to come before the drawing that DescribeRun does.
    GetParam().set(options, listing);
    Listing(GetParam().lines);
    ExpectGolden(std::string("unit_page_") + GetParam().name + ".txt", DescribeRun());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitPageGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------
// Any order of pages gives the same pages and the same index entries.

class UnitPageOrderTest : public UnitPageTest {
protected:
    UnitPageOrderTest()
    {
        Listing(SeveralPagesUnit());
        RecordInOrder();
    }

    // Call this again after changing the page routine, an option or the lines; otherwise
    // ExpectSamePages compares with pages of the former layout.
    void RecordInOrder()
    {
        info = BeginUnitRun();
        // Beginning a run does not empty the entries, so without this line those of an earlier run
        // would be counted as well.
        model.IndexEntries.Clear();
        inOrder.clear();
        // Before page 1 is drawn LastPage says nothing about this run, hence the p == 1 test. From
        // page 2 on the condition reads the flag left by the page just drawn.
        for (std::int16_t p = 1; p == 1 || !Info().LastPage; ++p) inOrder[p] = DescribePage(DrawPage(page, p));
        entriesInOrder = model.IndexEntries.Strings();
        pageCount = static_cast<int>(inOrder.size());
    }

    // Draws the pages in the order given in a fresh run; each page must be the page drawn in
    // order, and the entries the run collects those of the pages drawn.
    void ExpectSamePages(const std::vector<int>& order)
    {
        info = BeginUnitRun();
        model.IndexEntries.Clear();
        // A set, because a page drawn twice in one run must still give its entries once.
        std::set<int> drawn;
        for (int p : order) {
            EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[p]) << "page " << p;
            drawn.insert(p);
        }
        std::vector<std::string> expected;
        for (const std::string& entry : entriesInOrder)
            if (drawn.count(PageOf(entry))) expected.push_back(entry);
        std::vector<std::string> got = model.IndexEntries.Strings();
        // Entries arrive in the order the pages were drawn, so both lists are sorted first.
        // Repeated entries stay in them, so one added twice makes the lists differ.
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
    }

    // The page is the fourth field, with or without a row after it: both
    // "total%function%unit1.pas%3" and the same entry ending in "%57" give 3.
    static int PageOf(const std::string& entry)
    {
        TStringList fields;
        SplitToList(entry, "%", fields);
        return std::stoi(fields[3]);
    }

    std::map<int, std::string> inOrder;
    std::vector<std::string> entriesInOrder;
    int pageCount = 0;
};

TEST_F(UnitPageOrderTest, the_unit_runs_over_pages_with_a_comment_open_at_a_break)
{
    // The orders in the tests below name pages up to 7, so a shorter unit would leave them without
    // a record to compare with.
    ASSERT_GE(pageCount, 7);
    bool commentCarried = false;
    // Row 3 of the state table holds, for each page, whether it begins inside a brace comment. The
    // search starts at page 2 because page 1 has no page before it to carry one over.
    for (int p = 2; p <= pageCount; ++p)
        commentCarried = commentCarried || model.PageStateTable[3][static_cast<std::size_t>(p)] == 1;
    EXPECT_TRUE(commentCarried) << "some page begins inside the brace comment";
}

TEST_F(UnitPageOrderTest, with_the_keyword_rules_and_block_diagram_any_order_gives_the_same_pages)
{
    page = PrintPreview2PrintPage;
    options.Blocks = 1;
    // The constructor recorded the pages with the other routine and without Blocks, so a new
    // record is needed before any comparison.
    RecordInOrder();
    ExpectSamePages({7, 6, 5, 4, 3, 2, 1});
    ExpectSamePages({4, 1, 2, 1, 3, 5, 6});
}

TEST_F(UnitPageOrderTest, going_back_draws_each_page_as_in_order)
{
    ExpectSamePages({1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1});
}

TEST_F(UnitPageOrderTest, page_asked_first_is_the_page_drawn_in_order)
{
    // Page 4 comes first in a fresh run, so its start depends on pages 1 to 3, which have not been
    // drawn yet.
    ExpectSamePages({4, 3, 2, 1, 7});
}

TEST_F(UnitPageOrderTest, two_page_view_draws_left_after_right)
{
    ExpectSamePages({1, 2, 1, 2, 3, 4, 3, 4, 5, 6, 5});
}

TEST_F(UnitPageOrderTest, a_print_of_pages_5_to_7_draws_them_as_in_order)
{
    ExpectSamePages({5, 6, 7});
}

TEST_F(UnitPageOrderTest, a_print_after_pagination_on_the_measuring_canvas_draws_the_same_pages)
{
    info = BeginUnitRun();
    // Pages 1 to 4 are measured and not drawn. Pages 5 to 7 start from the state this leaves, so
    // they match only if measuring breaks lines and pages at the same places as drawing.
    for (std::int16_t p = 1; p <= 4; ++p) MeasurePage(page, p);
    for (int p = 5; p <= 7; ++p)
        EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[p]) << "page " << p;
}

TEST_F(UnitPageOrderTest, page_one_drawn_again_starts_from_the_reset_state)
{
    info = BeginUnitRun();
    DrawPage(page, 7);   // leaves the implementation part, a comment or a call open
    // The flags are set by hand so that the test does not depend on what page 7 happens to leave
    // open.
    model.InBraceComment = model.InQuote = true;
    listing.Unit.InMessageCall = true;
    EXPECT_EQ(DescribePage(DrawPage(page, 1)), inOrder[1]);
}

TEST_F(UnitPageOrderTest, a_new_run_keeps_no_saved_page_state_of_the_run_before)
{
    options.Space = 0;   // another layout: the pages of the run before begin elsewhere
    DescribeRun();
    // Taken now, because Info() speaks of the new run once one has begun.
    const std::int32_t denseStart = Info().StartLine[3];
    options.Space = 2;
    info = BeginUnitRun();
    for (int p : {3, 2}) EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[p]);
    // Proves that the two layouts really differ at page 3. If they began at the same line, the
    // comparison above could pass even with state kept from the dense run.
    EXPECT_NE(Info().StartLine[3], denseStart);
}

TEST_F(UnitPageOrderTest, repaints_add_a_pages_index_entries_once_per_run)
{
    info = BeginUnitRun();
    model.IndexEntries.Clear();
    DrawPage(page, 3);
    const std::size_t once = model.IndexEntries.Count();
    ASSERT_GT(once, 0u);
    for (int repaint = 0; repaint < 20; ++repaint) DrawPage(page, 3);
    EXPECT_EQ(model.IndexEntries.Count(), once);
    info = BeginUnitRun();
    DrawPage(page, 3);
    // The entries were not cleared between the runs, so the second run adds the same number again.
    EXPECT_EQ(model.IndexEntries.Count(), 2 * once) << "a print is a run of its own";
}

TEST_F(UnitPageOrderTest, layout_pass_adds_no_index_entries)
{
    info = BeginUnitRun();
    model.IndexEntries.Clear();
    // Pages 1 to 5 have to be laid out to find where page 6 begins, but the headings on them must
    // not reach the index.
    DrawPage(page, 6);
    for (const std::string& entry : model.IndexEntries.Strings()) EXPECT_EQ(PageOf(entry), 6) << entry;
}

TEST_F(UnitPageOrderTest, with_lines_carried_over_page_ends_any_order_gives_the_same_pages)
{
    options.Left = options.Right = 3;   // a column of 5.5 inches: a long line takes four rows
    Listing(LongLinesUnit());
    // The list holds copies of both routines, so assigning to page inside the loop does not change
    // what the next round uses.
    for (const ListingPageRoutine& routine : {page, ListingPageRoutine(PrintPreview2PrintPage)}) {
        page = routine;
        options.Blocks = 1;
        RecordInOrder();
        int carried = 0;
        for (int p = 2; p <= pageCount; ++p) carried += !listing.UnitPageStarts[static_cast<std::size_t>(p)].Carried.Words.empty();
        // Without carried lines the orders below would not test what this case is for, so the test
        // stops here if the text no longer produces them.
        ASSERT_GE(carried, 2) << "pages that begin inside a line";
        EXPECT_EQ(entriesInOrder.size(), 12u) << "one index entry per routine, also when its heading is carried";
        ExpectSamePages({4, 3, 2, 1, 7, 5, 6, 5});
        ExpectSamePages({pageCount, 2, pageCount - 1});
    }
}

// ---------------------------------------------------------------------------------------
// Nothing over the footer, over another word, or off the sheet.

struct SheetCase {
    const char* name;
    std::function<std::unique_ptr<RecordingPrintDevice>()> printer;
    std::int16_t left;   // the Left option; 7 is no position, so the margin is the sheet's edge
};

const SheetCase kSheets[] = {
    {"letter", [] { return RecordingPrintDevice::Letter(300); }, 0},
    {"letter_with_5_5_inch_column",
     [] { return RecordingPrintDevice::Letter(300); }, 3},
    {"narrow_sheet", [] { return std::make_unique<RecordingPrintDevice>(300, 300, QSize(1200, 3300), QRect(75, 75, 1050, 3150)); }, 0},
    {"no_left_margin_on_a_sheet_printable_to_its_edge",
     [] { return std::make_unique<RecordingPrintDevice>(300, 300, QSize(2550, 3300), QRect(0, 0, 2550, 3300)); }, 7},
    {"no_left_margin_on_a_quarter_inch_offset", [] { return RecordingPrintDevice::Letter(300); }, 7},
};

// GoogleTest finds this function through the namespace of SheetCase and uses it to name the
// parameter in messages, so it must stay in the same namespace as the type.
void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.name; }

class UnitPageSheets : public UnitPageTest, public ::testing::WithParamInterface<SheetCase> {};

// Double spaced with numbered rows: every page is sound, no body row reaches below the body
// limit, no text stands left of the printable area, and every letter of the unit is drawn
// once, in order.
TEST_P(UnitPageSheets, long_lines_stay_above_the_footer_and_on_the_printable_area)
{
    UsePrinter(GetParam().printer());
    options.Left = GetParam().left;
    options.Right = GetParam().left == 3 ? 3 : 0;
    Listing(LongLinesUnit());
    const int pages = DrawAllPages(page);
    // A listing is cut at page 500. Staying below that shows the whole unit was laid out, which
    // the comparison of letters at the end relies on.
    ASSERT_LT(pages, 500);
    const QSize sheet = printer->Geometry().sheet;
    const double bodyLimit = sheet.height() - listing.State.BottomMargin;
    const int printableLeft = printer->Geometry().printable.left();
    // Collects the unit's own text over all pages. Runs in the header font and the row numbers are
    // left out because they are not part of the listed lines.
    std::string letters;
    for (const RecordedPage& drawn : DrawnPages()) {
        for (const std::string& fault : LayoutFaults(drawn, sheet)) ADD_FAILURE() << fault;
        for (const std::string& fault :
             TextsBelow(drawn, bodyLimit, [](const RecordedText& run) { return FontRole(run) == "header"; }))
            ADD_FAILURE() << fault;
        // One unit of tolerance allows for rounding in the measured boxes.
        for (const TextBox& text : TextBoxes(drawn)) EXPECT_GE(text.box.left(), printableLeft - 1.0) << text.run->text;
        for (const RecordedText& run : drawn.texts)
            if (FontRole(run) != "header" && FontRole(run) != "line")
                for (char c : run.text)
                    if (c != ' ') letters += c;
    }
    // A piece that is lost, drawn twice or out of order changes this string, also when the line
    // was split over two pages.
    EXPECT_EQ(letters, LettersOf(model.ListingLines));
}

INSTANTIATE_TEST_SUITE_P(Sheets, UnitPageSheets, ::testing::ValuesIn(kSheets),
                         [](const auto& param) { return std::string(param.param.name); });

// Words wider than 32,767 units, the most a width can say: each is cut over rows on the
// sheet, and the words after it follow it on the sheet.
struct WideWordCase {
    const char* name;
    int pixelsPerInch;
    std::int16_t points;
    std::string line;
};

class UnitPageWideWords : public UnitPageTest, public ::testing::WithParamInterface<WideWordCase> {};

TEST_P(UnitPageWideWords, are_cut_over_rows_on_the_sheet)
{
    // The sheet is Letter in the case's own resolution, multiplied before it is divided so the
    // halves stay exact. At 2978 units an inch it measures 25313 by 32758, just inside 32,767; at
    // 2979 the height would be 32769.
    const int dpi = GetParam().pixelsPerInch;
    UsePrinter(std::make_unique<RecordingPrintDevice>(dpi, dpi, QSize(dpi * 17 / 2, dpi * 11),
                                                      QRect(dpi / 4, dpi / 4, dpi * 8, dpi * 21 / 2)));
    baseFont.SetSize(GetParam().points);
    options.Space = 0;   // room for rows of 100 points between the header and the footer
    Listing({GetParam().line});
    info = BeginUnitRun();
    // The limit of 40 pages keeps a listing that does not advance from running on, and the check
    // of LastPage below tells a finished listing from one stopped by the limit.
    DrawAllPages(page, 40);
    ASSERT_TRUE(Info().LastPage);
    std::string letters;
    for (const RecordedPage& drawn : DrawnPages()) {
        for (const std::string& fault : LayoutFaults(drawn, printer->Geometry().sheet)) ADD_FAILURE() << fault;
        for (const RecordedText& run : drawn.texts)
            if (FontRole(run) != "header" && FontRole(run) != "line")
                for (char ch : run.text)
                    if (ch != ' ') letters += ch;
    }
    EXPECT_EQ(letters, LettersOf(model.ListingLines));
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnitPageWideWords,
    ::testing::Values(WideWordCase{"a_200_character_word_at_100_points_on_a_300_dpi_letter", 300, 100,
                                   "x := " + std::string(200, 'W') + " + y ;"},
                      WideWordCase{"a_132_character_string_in_10_points_at_2978_units_an_inch", 2978, 10,
                                   "s := ' " + std::string(132, 'm') + " ' ; t := 1 ;"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UnitPageTest, a_word_split_over_rows_keeps_its_utf8_characters_whole)
{
    UsePrinter(std::make_unique<RecordingPrintDevice>(300, 300, QSize(1200, 3300), QRect(75, 75, 1050, 3150)));
    // One round is 8 characters in 14 bytes, so 15 rounds give 210 bytes. With characters of one,
    // two and three bytes mixed, a cut made by bytes alone would soon fall inside one.
    std::string word;
    while (word.size() < 200) word += "Größe€Ωж";
    Listing({"s := ' " + word + " ' ;"});
    DrawAllPages(page);
    std::string drawn;
    int pieces = 0;
    for (const RecordedText& run : DrawnPages()[0].texts) {
        if (FontRole(run) == "line" || FontRole(run) == "header") continue;
        // Each piece is checked by itself: a character cut in two is invalid in both pieces,
        // though the joined text would look right again.
        EXPECT_TRUE(QByteArrayView(run.text.data(), static_cast<qsizetype>(run.text.size())).isValidUtf8()) << run.text;
        drawn += run.text;
        ++pieces;
    }
    EXPECT_GE(pieces, 6);
    // The pieces of the long word join without a blank, while each full word, the last one too, is
    // drawn with a blank after it.
    EXPECT_EQ(drawn, "s := ' " + word + " ' ; ");
}

// A 400-point font, double spaced, on Letter at the resolution that just fits 16 bits: a row
// is higher than 32,767 units can say. The line height stays positive and every page ends.
TEST_F(UnitPageTest, a_line_height_past_16_bits_still_moves_down_and_the_listing_ends)
{
    UsePrinter(std::make_unique<RecordingPrintDevice>(2978, 2978, QSize(25313, 32758), QRect(745, 745, 23823, 31268)));
    // At 2978 units an inch 400 points are about 16,544 units, so two rows of that size take about
    // 33,089, more than a signed 16-bit number holds.
    baseFont.SetSize(400);
    Listing({"a := 1 ;"});
    MeasurePage(page, 1);
    ASSERT_GT(listing.State.LineHeight, 0);
    Listing({"a := 1 ;", "@@@@@", "b := 2 ;", "@@@@@ c := 3 ;", "d := 4 ;"});
    info = BeginUnitRun();
    // One row a page, and a word a row: 16 words and 2 page breaks.
    EXPECT_EQ(DrawAllPages(page, 40), 18);
    EXPECT_TRUE(Info().LastPage);
}

// ---------------------------------------------------------------------------------------
// Index entries.

struct EntryCase {
    const char* label;
    std::string heading;
    std::optional<std::int32_t> row;
    std::string entry;
};

TEST(UnitIndexEntry, fields_of_the_entry)
{
    // The fields after the name, "%procedure%unit1.pas%3%12345", take 28 characters, so 227 of the
    // 230 n's remain in an entry of 255. Only the name is shortened; the other fields stay whole.
    const std::string longName(230, 'n');
    const std::vector<EntryCase> cases{
        {"method", "procedure tform1.button1click ( sender : tobject );", 57,
         "button1click (tform1)%procedure%unit1.pas%3%57"},
        {"no line numbers", "function total : integer ;", std::nullopt, "total%function%unit1.pas%3"},
        {"no blank", "destructor", 4, "destructor%destructor%unit1.pas%3%4"},
        {"blanks around the dot", "constructor tx . create ;", 9, "create (tx)%constructor%unit1.pas%3%9"},
        {"name past 100 characters", "procedure " + std::string(150, 'p') + " ;", 1,
         std::string(150, 'p') + "%procedure%unit1.pas%3%1"},
        {"name cut to fit the entry", "procedure " + longName, 12345,
         longName.substr(0, 255 - std::string("%procedure%unit1.pas%3%12345").size()) + "%procedure%unit1.pas%3%12345"},
    };
    for (const EntryCase& c : cases) {
        // For the heading "destructor" find returns npos, and substr then gives the whole text.
        const std::string keyword = c.heading.substr(0, c.heading.find(' '));
        EXPECT_EQ(UnitIndexEntry(c.heading, keyword, "unit1.pas", 3, c.row), c.entry) << c.label;
        EXPECT_LE(UnitIndexEntry(c.heading, keyword, "unit1.pas", 3, c.row).size(), 255u) << c.label;
    }
}

TEST_F(UnitPageTest, heading_at_the_top_of_the_body_gets_no_gap_and_the_number_of_the_row_after_it)
{
    std::vector<std::string> lines{"implementation"};
    for (int i = 0; lines.size() < 200; ++i) lines.push_back("procedure p" + std::to_string(i) + " ;");
    Listing(lines);
    info = BeginUnitRun();
    model.IndexEntries.Clear();
    DrawPage(page, 1);
    // Drawing page 1 fills in the row number at which page 2 begins, so it can be read before page
    // 2 is drawn.
    const std::int32_t firstRow = model.PageStateTable[0][2];
    const std::size_t entriesBefore = model.IndexEntries.Count();
    const RecordedPage second = DrawPage(page, 2);
    ASSERT_GT(model.IndexEntries.Count(), entriesBefore);
    const std::string entry = model.IndexEntries[entriesBefore];
    // The entry's number is one more than the number drawn beside the heading: if page 2 began at
    // row 25, the page would show "25:" and the entry would end in "%26".
    EXPECT_EQ(entry.substr(entry.rfind('%') + 1), std::to_string(firstRow + 1));
    // The heading's number and its first word stand on the first body row, with no gap row.
    const auto number = std::find_if(second.texts.begin(), second.texts.end(),
                                     [](const RecordedText& run) { return run.text.back() == ':'; });
    ASSERT_NE(number, second.texts.end());
    EXPECT_EQ(number->text, std::to_string(firstRow) + ":");
    EXPECT_EQ(std::next(number)->text, "procedure ");
    EXPECT_EQ(std::next(number)->topLeft.y(), number->topLeft.y());
}

// ---------------------------------------------------------------------------------------
// Bad input: no crash, no hang, nothing lost, and the listing ends at its last possible page.

TEST_F(UnitPageTest, a_word_that_fits_a_row_is_drawn_whole_in_a_wider_font)
{
    reserveFont.SetName("Arial");
    reserveFont.SetSize(24);
    for (const std::size_t length : {70u, 74u, 77u}) {
        SCOPED_TRACE(length);
        Listing({std::string(length, 'b') + " then"});
        info = BeginUnitRun();
        EXPECT_EQ(RunsWithText(DrawPage(page, 1), "then ").size(), 1u);
    }
}

TEST_F(UnitPageTest, a_line_of_255_one_letter_words_draws_every_word)
{
    // One letter and 127 times " a" make 255 characters and 128 words.
    std::string line = "a";
    while (line.size() < 255) line += " a";
    Listing({line});
    DrawAllPages(page);
    std::size_t words = 0;
    for (const RecordedText& run : DrawnPages()[0].texts) words += run.text == "a ";
    EXPECT_EQ(words, 128u);
}

TEST_F(UnitPageTest, unclosed_comment_and_string_style_to_the_end_and_end)
{
    Listing({"x := 1 ; {", "never closed", "showmessage ( ' never closed", "y := 2 ;"});
    EXPECT_EQ(DrawAllPages(page), 1);
    EXPECT_TRUE(model.InBraceComment);
    // In the first text the string stands inside the open comment, so it opens no quote. Here no
    // comment precedes it, and page 1 must also drop the comment left open by the drawing before.
    Listing({"showmessage ( ' never closed", "y := 2 ;"});
    EXPECT_EQ(DrawAllPages(page), 1);
    EXPECT_TRUE(model.InQuote);
}

TEST_F(UnitPageTest, ten_thousand_page_breaks_end_at_page_500)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 5000; ++i) {
        lines.push_back("row" + std::to_string(i) + " ;");
        lines.push_back("@@@@@");
    }
    Listing(lines);
    // The 600 allowed here is above 500, so the count shows the listing's own limit. With a break
    // after every row, page n holds row n, which is why page 500 must show "row500".
    EXPECT_EQ(DrawAllPages(page, 600), 500);
    EXPECT_TRUE(Info().LastPage);
    EXPECT_TRUE(Info().ListingCut);
    info = BeginUnitRun();
    EXPECT_EQ(RunsWithText(DrawPage(page, 500), "row500 ").size(), 1u) << "page 500 lays out its own line";
    EXPECT_TRUE(Info().LastPage);
    // Asking for a page past the limit must return normally and leave the listing marked as ended.
    DrawPage(page, 501);
    EXPECT_TRUE(Info().LastPage);
}

TEST_F(UnitPageTest, a_unit_of_200000_lines_ends_at_page_500_without_growth_per_repaint)
{
    std::vector<std::string> lines;
    lines.reserve(200000);
    lines.push_back("implementation");
    // Headings fall on i = 1, 51, 101 and so on, 4000 in all, so the unit has plenty of index
    // entries that repaints could repeat.
    for (int i = 1; i < 200000; ++i)
        lines.push_back(i % 50 == 1 ? "procedure p" + std::to_string(i) + " ;" : "x := x + " + std::to_string(i) + " ;");
    Listing(lines);
    info = BeginUnitRun();
    model.IndexEntries.Clear();
    const RecordedPage& last = DrawPage(page, 500);
    EXPECT_TRUE(Info().LastPage);
    EXPECT_TRUE(Info().ListingCut);
    // The body of page 500 holds the lines it begins with, numbered on from the pages before.
    const std::int32_t firstLine = Info().StartLine[500];
    ASSERT_GT(firstLine, 0);
    const std::string firstText = model.ListingLines[static_cast<std::size_t>(firstLine)];
    EXPECT_EQ(RunsWithText(last, firstText.substr(0, firstText.find(' ')) + " ").size() >= 1u, true) << firstText;
    EXPECT_EQ(RunsWithText(last, std::to_string(model.PageStateTable[0][500] & 0xFFFF) + ":").size() +
                  RunsWithText(last, std::to_string(listing.UnitPageStarts[500].RowNumber) + ":").size() >= 1u,
              true);
    EXPECT_GT(RowsOf(last).size(), 10u);
    const std::size_t entries = model.IndexEntries.Count();
    // The layout up to page 500 is long, and repeating the page must neither add its entries again
    // nor those of the pages before it.
    for (int repaint = 0; repaint < 10; ++repaint) DrawPage(page, 500);
    EXPECT_EQ(model.IndexEntries.Count(), entries);
}

} // namespace
