/*
 * Checks the pages made from the text of a form file, drawn on a recording printer so that texts,
 * fonts and positions can be read back. A test sets the options and the form, starts a run and
 * draws pages; the run's information then tells where pages start and whether the last one was
 * reached. Small tables check fonts, indents and columns, while long forms check page breaks,
 * drawing out of order and extreme sheets or fonts. After a change of form or options within a
 * test, a new run has to begin before the next page is drawn.
 */
#include "listing_fixture.h"
#include "page_layout_check.h"

#include "listing/form_listing_page.h"
#include "source/form_scanner.h"

#include "source/text_helpers.h"

#include "support/file_contents.h"

#include <sstream>

namespace {

// Letter at 300 dpi with the fixture's margins: text from 225 to 2325, one indent step 45.
constexpr int kLeft = 225, kStep = 45, kRightEdge = 2325;

class FormListingPageTest : public ListingTest {
protected:
    FormListingPageTest()
    {
        listing.ReservedWords = {"begin", "end", "object"};
        model.ListingFileName = "main.dfm";
        // Equal 1 is the starting point for the tests here; those about columns set their own
        // value.
        options.Equal = 1;
    }

    // Lines of a form's text form, as the form scanner makes logical lines of them.
    void SetForm(const std::vector<std::string>& text)
    {
        std::vector<std::string> lines;
        for (const std::string& line : text) lines.push_back(NormaliseFormLine(line, false));
        SetLines(model.ListingLines, lines);
    }

    void SetFormFile(const std::string& name)
    {
        std::vector<std::string> text;
        std::istringstream in(ReadFileBytes(std::string(FIXTURE_DIR) + "/" + name));
        for (std::string line; std::getline(in, line);) text.push_back(line);
        SetForm(text);
    }

    // The x where each row of the page begins.
    static std::vector<int> RowStarts(const RecordedPage& drawn)
    {
        std::vector<int> starts;
        for (const auto& row : RowsOf(drawn)) starts.push_back(row.front().topLeft.x());
        return starts;
    }

    ListingPageRoutine page = PrintPreview3PrintPage;
};

TEST_F(FormListingPageTest, Golden_form_with_nested_objects_lists_binary_data_and_long_names)
{
    options.LineNo = 1;
    options.Header = 1;
    options.Line1A = 2;
    options.Line1C = 3;
    options.Footer = 1;
    options.Line3C = 3;
    options.Border = 2;
    SetFormFile("ledger_form.txt");
    // The form has to fit on one page, because only the last page drawn is compared with the
    // golden text.
    ASSERT_EQ(DrawAllPages(page), 1);
    ExpectGolden("form_page_ledger.txt", DescribePage(DrawnPages().back()));
}

TEST_F(FormListingPageTest, Golden_equals_column_two_with_reserved_words_in_capitals)
{
    options.Equal = 2;
    options.Reserve = 1;
    SetFormFile("ledger_form.txt");
    ASSERT_EQ(DrawAllPages(page), 1);
    ExpectGolden("form_page_ledger_equal2.txt", DescribePage(DrawnPages().back()));
}

struct WordStyleCase {
    const char* label;
    std::vector<std::string> text;
    // Words are drawn one run each with a blank behind them, so the search text needs that blank
    // to match.
    std::string word;        // as drawn, with its blank
    std::string role;        // FontRole of its first run
    std::int16_t reserve = 0;
};

TEST_F(FormListingPageTest, words_take_the_font_of_their_part_of_the_form)
{
    // Several cases put a second line after the one of interest, to show whether a quote or brace
    // state has leaked. An empty caption, for example, must close its quote at once, or the object
    // on the next line would lose the reserved font.
    const std::vector<WordStyleCase> cases = {
        {"caption value in the message font", {"Caption = 'Hello World'"}, "World ", "message"},
        {"caption's quotes in the base font", {"Caption = 'Hello World'"}, "' ", "base"},
        {"caption's equals sign in the base font", {"Caption = 'Hello World'"}, "= ", "base"},
        {"hint value in the message font", {"Hint = 'Save the file'"}, "file ", "message"},
        {"other texts in the base font", {"Text = 'Hello World'"}, "Hello ", "base"},
        {"binary rows in the comment font", {"Data = {", "0A0B", "0C0D}"}, "0A0B ", "comment"},
        {"last binary row in the comment font", {"Data = {", "0A0B", "0C0D}"}, "0C0D ", "comment"},
        {"short binary data in the comment font", {"Marker = {0A0B0C}"}, "0A0B0C ", "comment"},
        {"closing brace in the base font", {"Marker = {0A0B0C}"}, "} ", "base"},
        {"object in the reserved font", {"object Button1: TButton"}, "object ", "reserved"},
        {"end in the reserved font", {"object Button1: TButton", "end"}, "end ", "reserved"},
        {"object in capitals with Reserve 1", {"object Button1: TButton"}, "OBJECT ", "reserved", 1},
        {"object later in a line in the base font", {"Tag = object"}, "object ", "base"},
        {"an empty caption opens no quote", {"Caption = ''", "object Button1: TButton"}, "object ", "reserved"},
        {"an empty binary value opens no data", {"Empty = {}", "Tag = 3"}, "Tag ", "base"},
        {"a brace inside a caption opens no data", {"Caption = 'a{b'", "Tag = 3"}, "Tag ", "base"},
        {"binary data after a hint closed on the next line",
         {"Hint = '", "abc ' Data = {", "0A0B", "}"}, "0A0B ", "comment"},
        {"three grave accents are drawn like any word", {"Caption = 'a ``` b'"}, "``` ", "message"},
        {"the word after three grave accents is drawn", {"Caption = 'a ``` b'"}, "b ", "message"},
    };
    for (const WordStyleCase& c : cases) {
        SCOPED_TRACE(c.label);
        options.Reserve = c.reserve;
        SetForm(c.text);
        // Each case has its own form, so the layout and the flags of the case before must not
        // carry over.
        info = BeginRun();
        const auto runs = RunsWithText(DrawPage(page, 1), c.word);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(FontRole(runs.front()), c.role);
    }
}

struct IndentCase {
    const char* label;
    std::vector<std::string> text;
    std::int16_t equal;
    std::vector<int> rowStarts;
};

TEST_F(FormListingPageTest, lines_are_indented_by_what_they_hold)
{
    // One step in from the margin: 225 + 45 = 270. The equals columns below are multiples of this.
    const int property = kLeft + kStep;
    const std::vector<std::string> list = {"object F: TForm", "Items = (", "'a'", "'b')", "Tag = 3"};
    // The column for the equals sign lies at 2 × Equal × 270, so 540 for Equal 1 and 1080 for
    // Equal 2, and list items start there. Values of Equal outside 1 to 4 give no column, and the
    // items fall back to 270. Binary rows ignore Equal and start at 225 + 3 × 45 = 360.
    const std::vector<IndentCase> cases = {
        {"objects and ends at the margin, properties one step in", {"object F: TForm", "Left = 1", "end"}, 1,
         {kLeft, property, kLeft}},
        {"nested objects are not indented further",
         {"object F: TForm", "object P: TPanel", "Left = 1", "end", "end"}, 1, {kLeft, kLeft, property, kLeft, kLeft}},
        {"binary rows three steps in, the line after them one step",
         {"object F: TForm", "Data = {", "0A0B", "0C0D}", "Tag = 3"}, 1, {kLeft, property, kLeft + 3 * kStep, kLeft + 3 * kStep, property}},
        {"list items at the equals column", list, 1, {kLeft, property, 2 * property, 2 * property, property}},
        {"list items at the equals column of Equal 2", list, 2, {kLeft, property, 4 * property, 4 * property, property}},
        {"list items one step in with Equal 0", list, 0, {kLeft, property, property, property, property}},
        {"Equal above 4 aligns nothing", list, 5, {kLeft, property, property, property, property}},
        {"negative Equal aligns nothing", list, -1, {kLeft, property, property, property, property}},
        {"a parenthesis in a hint sets no indent", {"object F: TForm", "Hint = 'Open ('", "Tag = 3"}, 1,
         {kLeft, property, property}},
        {"a parenthesis in another text sets no indent", {"object F: TForm", "Text = 'f ( x'", "Tag = 3"}, 1,
         {kLeft, property, property}},
        {"parentheses in a list item keep the list",
         {"object F: TForm", "Items = (", "'Bank (current)'", "'Cash')", "Tag = 3"}, 1,
         {kLeft, property, 2 * property, 2 * property, property}},
    };
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.label);
        options.Equal = c.equal;
        SetForm(c.text);
        info = BeginRun();
        EXPECT_EQ(RowStarts(DrawPage(page, 1)), c.rowStarts);
    }
}

TEST_F(FormListingPageTest, equals_sign_stands_at_its_column_but_never_over_the_name)
{
    const int property = kLeft + kStep;
    // Wide enough to pass the column at 540, so the sign has to move right and follow the name.
    const std::string longName = "OnCreateWhenTheWindowIsFirstShownOnScreen";
    struct Case {
        const char* label;
        std::string line;
        std::int16_t equal;
        int equalsX;
    };
    const std::vector<Case> cases = {
        {"Equal 1", "Left = 1", 1, 2 * property},
        {"Equal 2", "Left = 1", 2, 4 * property},
        {"Equal 0 follows the name", "Left = 1", 0, property + WidthOf(baseFont, "Left ")},
        {"Equal 7 follows the name", "Left = 1", 7, property + WidthOf(baseFont, "Left ")},
        {"a name longer than the column", longName + " = FormCreate", 1, property + WidthOf(baseFont, longName + " ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        options.Equal = c.equal;
        SetForm({"object F: TForm", c.line});
        info = BeginRun();
        const auto equals = RunsWithText(DrawPage(page, 1), "= ");
        // The object line has no equals sign, so exactly one run must be found on the page.
        ASSERT_EQ(equals.size(), 1u);
        EXPECT_EQ(equals.front().topLeft.x(), c.equalsX);
    }
}

TEST_F(FormListingPageTest, nothing_runs_off_the_text_area_with_equal_4_and_a_wide_left_margin)
{
    options.Equal = 4;
    options.Left = 3;     // 1.5 inch
    options.Indent = 2;   // 0.2 inch: the column would lie at 8 × 510, far beyond the sheet
    SetFormFile("ledger_form.txt");
    ASSERT_EQ(DrawAllPages(page), 1);
    for (const RecordedText& run : DrawnPages().back().texts) {
        SCOPED_TRACE(run.text);
        // A left margin of 1.5 inches at 300 dpi is 450 pixels.
        EXPECT_GE(run.topLeft.x(), 450);
        // Trimmed before measuring, because the blank behind the last word of a row may hang over
        // the edge.
        EXPECT_LE(run.topLeft.x() + WidthOf(baseFont, TrimText(run.text)), kRightEdge);
    }
}

TEST_F(FormListingPageTest, object_line_gets_a_blank_numbered_row_except_at_the_top_of_the_body)
{
    options.LineNo = 1;
    SetForm({"object F: TForm", "Left = 1", "object B: TButton", "end", "end"});
    const RecordedPage& drawn = DrawPage(page, 1);
    const auto rows = RowsOf(drawn);
    // Five lines give six rows: the second object adds an empty one, while the first, at the top
    // of the body, does not.
    ASSERT_EQ(rows.size(), 6u);
    // Row numbers 1 and 2, then 3 alone on the blank row, then the button's line as 4.
    EXPECT_EQ(rows[0].front().text, "1:");
    EXPECT_EQ(rows[0][1].text, "object ");
    EXPECT_EQ(rows[2].size(), 1u);
    EXPECT_EQ(rows[2].front().text, "3:");
    EXPECT_EQ(rows[3].front().text, "4:");
    EXPECT_EQ(rows[3][1].text, "object ");
    EXPECT_EQ(rows[3].front().topLeft.y() - rows[2].front().topLeft.y(), listing.State.LineHeight);
}

TEST_F(FormListingPageTest, dropped_blank_lines_take_no_row_and_no_number)
{
    options.LineNo = 1;
    options.Auto = 1;
    SetForm({"object F: TForm", "", "Left = 1", "end"});
    const auto rows = RowsOf(DrawPage(page, 1));
    ASSERT_EQ(rows.size(), 3u);
    // The empty second line is dropped before numbering, so "Left" takes number 2 and not 3.
    EXPECT_EQ(rows[1].front().text, "2:");
    EXPECT_EQ(rows[1][1].text, "Left ");
}

TEST_F(FormListingPageTest, wrapped_rows_are_numbered_and_start_at_their_line_indent)
{
    options.LineNo = 1;
    std::string value;
    // Thirty words are far more than one row holds, which forces the value to wrap.
    for (int i = 0; i < 30; ++i) value += " word" + std::to_string(i);
    SetForm({"object F: TForm", "Text = 'start" + value + "'"});
    const auto rows = RowsOf(DrawPage(page, 1));
    ASSERT_GE(rows.size(), 3u);
    // Row 2 is the first continuation row. It takes the next number like any other row, and its
    // text starts at 270 again, the indent of the line it belongs to.
    EXPECT_EQ(rows[2].front().text, "3:");
    EXPECT_EQ(rows[2][1].topLeft.x(), kLeft + kStep);
}

TEST_F(FormListingPageTest, body_uses_the_sheet_down_to_the_bottom_margin_without_header_and_footer)
{
    std::vector<std::string> text{"object F: TForm"};
    for (int i = 0; i < 200; ++i) text.push_back("Tag = " + std::to_string(i));
    SetForm(text);
    const RecordedPage& plain = DrawPage(page, 1);
    EXPECT_EQ(RowsOf(plain).front().front().topLeft.y(), 225);
    // The first line of page 2 tells how many lines page 1 took. It is read before the second run
    // begins, because that run lays the pages out anew.
    const std::int32_t plainLines = Info().StartLine[2];

    options.Header = 1;
    options.Footer = 1;
    info = BeginRun();
    DrawPage(page, 1);
    // Header and footer take room from the body, so page 2 has to start at an earlier line.
    EXPECT_LT(Info().StartLine[2], plainLines);
}

// A form of several pages whose binary data and list run over page ends.
std::vector<std::string> LongForm()
{
    std::vector<std::string> text{"object F: TForm", "Caption = 'Long form'"};
    for (int block = 0; block < 3; ++block) {
        text.push_back("object Image" + std::to_string(block) + ": TImage");
        text.push_back("Picture.Data = {");
        for (int row = 0; row < 70; ++row) text.push_back("0A0B0C0D0E0F" + std::to_string(row));
        text.push_back("FF}");
        text.push_back("Items.Strings = (");
        for (int item = 0; item < 40; ++item) text.push_back("'item " + std::to_string(item) + "'");
        text.push_back("'last')");
        text.push_back("end");
    }
    text.push_back("end");
    return text;
}

// A form whose hints and captions of about 220 characters wrap over four rows or more, one
// of them a word wider than a row, so that some of them meet the foot of a page.
std::vector<std::string> LongHintsForm()
{
    std::vector<std::string> text{"object F: TForm"};
    for (int k = 0; k < 40; ++k) {
        std::string hint = "Hint = 'Größe " + std::to_string(k);
        while (hint.size() < 200) hint += " posted rows of the ledger";
        text.push_back("object Button" + std::to_string(k) + ": TButton");
        text.push_back(hint + "'");
        // A word of 150 letters has no blank to break at, so it has to be cut across rows.
        if (k % 5 == 0) text.push_back("Caption = '" + std::string(150, 'c') + "'");
        text.push_back("end");
    }
    text.push_back("end");
    return text;
}

TEST_F(FormListingPageTest, pages_drawn_out_of_order_are_the_pages_drawn_in_order)
{
    options.LineNo = 1;
    // The narrow column makes the hints wrap over more rows, and double spacing puts fewer rows on
    // a page, so more lines are split by a page end.
    options.Left = options.Right = 3;   // a column of 5.5 inches
    options.Space = 2;
    for (const auto& form : {LongForm(), LongHintsForm()}) {
        SetForm(form);
        info = BeginRun();
        std::vector<std::string> inOrder;
        // LastPage says nothing useful before the first page is drawn, hence the separate test for
        // p == 1.
        for (std::int16_t p = 1; p == 1 || !Info().LastPage; ++p) inOrder.push_back(DescribePage(DrawPage(page, p)));
        const int pages = static_cast<int>(inOrder.size());
        ASSERT_GE(pages, 5);

        // A fresh run that starts with the last page has no earlier page drawn. The state at the
        // start of that page has to be worked out rather than left over from drawing.
        info = BeginRun();
        for (int p = pages; p >= 1; --p) {
            SCOPED_TRACE("page " + std::to_string(p));
            EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[static_cast<std::size_t>(p - 1)]);
        }
        // Goes back and forth among pages already laid out, so a page must not depend on the one
        // drawn just before it.
        for (int p : {3, 1, 4, 2}) {
            SCOPED_TRACE("again page " + std::to_string(p));
            EXPECT_EQ(DescribePage(DrawPage(page, static_cast<std::int16_t>(p))), inOrder[static_cast<std::size_t>(p - 1)]);
        }
    }
    int carried = 0;
    for (const TCarriedLine& rest : listing.FormCarried) carried += !rest.Words.empty();
    // Proves that the forms do reach the hard case; if no page began within a line, the
    // comparisons above would say nothing about the words carried over.
    EXPECT_GE(carried, 1) << "pages that begin inside a line";
}

struct FormSheetCase {
    const char* name;
    // A function that makes the device, because the test case is copied while a unique_ptr cannot
    // be, and the fixture takes over the device it is given.
    std::function<std::unique_ptr<RecordingPrintDevice>()> printer;
    std::int16_t margins;   // Left and Right; 7 is no position, so the margin is the sheet's edge
};

void PrintTo(const FormSheetCase& sheet, std::ostream* out) { *out << sheet.name; }

class FormPageSheets : public FormListingPageTest, public ::testing::WithParamInterface<FormSheetCase> {};

// Double spaced with numbered rows: every page is sound, no body row reaches below the body
// limit, no text stands left of the printable area, and every letter of the form is drawn
// once, in order.
TEST_P(FormPageSheets, long_hints_stay_above_the_footer_and_on_the_printable_area)
{
    UsePrinter(GetParam().printer());
    options.Left = options.Right = GetParam().margins;
    options.Space = 2;
    options.LineNo = options.Header = options.Footer = 1;
    options.Line1A = 2;
    options.Line3B = 3;
    SetForm(LongHintsForm());
    info = BeginRun();
    // Below the limit of 500 pages, so the listing was not cut and the comparison of letters at
    // the end covers the whole form.
    ASSERT_LT(DrawAllPages(page), 500);
    const QSize sheet = printer->Geometry().sheet;
    // Taken after drawing, when the state holds the bottom margin worked out for this sheet.
    const double bodyLimit = sheet.height() - listing.State.BottomMargin;
    std::string letters, listed;
    for (const RecordedPage& drawn : DrawnPages()) {
        for (const std::string& fault : LayoutFaults(drawn, sheet)) ADD_FAILURE() << fault;
        for (const std::string& fault :
             TextsBelow(drawn, bodyLimit, [](const RecordedText& run) { return FontRole(run) == "header"; }))
            ADD_FAILURE() << fault;
        // One pixel of tolerance for a box that starts slightly left of its text position.
        for (const TextBox& text : TextBoxes(drawn))
            EXPECT_GE(text.box.left(), printer->Geometry().printable.left() - 1.0) << text.run->text;
        for (const RecordedText& run : drawn.texts)
            if (FontRole(run) != "header" && FontRole(run) != "line")
                for (char c : run.text)
                    if (c != ' ') letters += c;
    }
    for (const std::string& line : model.ListingLines.Strings())
        for (char c : line)
            if (c != ' ') listed += c;
    // Blanks are left out on both sides, since wrapping may add or drop them. What remains shows a
    // lost, repeated or misplaced letter at any row or page break.
    EXPECT_EQ(letters, listed);
}

// At 300 dpi the first sheet has 8.5 − 2 × 1.5 = 5.5 inches for text. The second is only 1200
// pixels wide, and the third has a printable area that begins at 0, so text may touch the edge.
const FormSheetCase kFormSheets[] = {
    {"letter_with_5_5_inch_column", [] { return RecordingPrintDevice::Letter(300); }, 3},
    {"narrow_sheet", [] { return std::make_unique<RecordingPrintDevice>(300, 300, QSize(1200, 3300), QRect(75, 75, 1050, 3150)); }, 0},
    {"no_left_margin_on_a_sheet_printable_to_its_edge",
     [] { return std::make_unique<RecordingPrintDevice>(300, 300, QSize(2550, 3300), QRect(0, 0, 2550, 3300)); }, 7},
};

INSTANTIATE_TEST_SUITE_P(Sheets, FormPageSheets, ::testing::ValuesIn(kFormSheets),
                         [](const auto& param) { return std::string(param.param.name); });

// A 400-point font, double spaced, on Letter at the resolution that just fits 16 bits: the
// line height stays positive and the listing ends, a word a page.
TEST_F(FormListingPageTest, a_line_height_past_16_bits_still_moves_down_and_the_listing_ends)
{
    // At 2978 dpi, 400 points are 400 / 72 × 2978, about 16544 pixels. Double spacing makes that
    // about 33089, more than the 32767 a signed 16-bit value can hold, while the sheet height of
    // 32758 still fits.
    UsePrinter(std::make_unique<RecordingPrintDevice>(2978, 2978, QSize(25313, 32758), QRect(745, 745, 23823, 31268)));
    baseFont.SetSize(400);
    options.Space = 2;
    options.Footer = 1;
    SetForm({"object F: TForm", "Tag = 1", "end"});
    info = BeginRun();
    // Each word is wider than a row and is cut over rows, one row a page.
    EXPECT_EQ(DrawAllPages(page, 40), 10);
    EXPECT_TRUE(Info().LastPage);
    EXPECT_GT(listing.State.LineHeight, 0);
    for (const RecordedPage& drawn : DrawnPages())
        for (const std::string& fault : LayoutFaults(drawn, QSize(25313, 32758))) ADD_FAILURE() << fault;
}

TEST_F(FormListingPageTest, a_run_starts_without_the_flags_an_earlier_run_left)
{
    // The brace is never closed, so the run ends with the flag for binary data still set.
    SetForm({"object F: TForm", "Tag = 1", "Data = {", "0A0B"});
    DrawAllPages(page);
    ASSERT_TRUE(listing.Form.InBraces);
    info = BeginRun();
    // With the flag left over, this word before any brace would be drawn in the comment font.
    EXPECT_EQ(FontRole(RunsWithText(DrawPage(page, 1), "Tag ").front()), "base");
}

TEST_F(FormListingPageTest, listing_ends_at_page_500)
{
    baseFont.SetSize(24);
    options.Space = 2;
    std::vector<std::string> text{"object F: TForm"};
    // At 300 dpi 24 points are 100 pixels, so a double-spaced row takes about 200 and a sheet of
    // 3300 pixels holds no more than about 16. The 8001 lines therefore need more than 500 pages.
    for (int i = 0; i < 8000; ++i) text.push_back("Tag = " + std::to_string(i));
    SetForm(text);
    // Asking for page 500 directly lays out the pages before it as well, as MaxLaidOut shows.
    DrawPage(page, 500);
    EXPECT_TRUE(Info().LastPage);
    EXPECT_TRUE(Info().ListingCut);
    EXPECT_EQ(Info().MaxLaidOut, 500);
    // A page past the limit stays empty, and the run still counts as finished.
    EXPECT_TRUE(DrawPage(page, 501).texts.empty());
    EXPECT_TRUE(Info().LastPage);
}

TEST_F(FormListingPageTest, empty_listing_gives_one_page_with_header_and_footer)
{
    options.Header = 1;
    options.Line1A = 2;
    options.Footer = 1;
    options.Line3C = 3;
    model.ListingLines.Clear();
    EXPECT_EQ(DrawAllPages(page), 1);
    const RecordedPage& drawn = DrawnPages().back();
    // Just the file name, the page number and the footer text: an empty listing still gets its
    // page, but no body row.
    ASSERT_EQ(drawn.texts.size(), 3u);
    EXPECT_EQ(drawn.texts[0].text, "main.dfm");
    EXPECT_EQ(drawn.texts[1].text, "Page 1");
    EXPECT_EQ(drawn.texts[2].text, "Scrivora");
}

// Every page of a bad form is on the sheet, and the pages together hold every row once.
void ExpectSensiblePages(const std::vector<RecordedPage>& pages, int sheetWidth, int sheetHeight)
{
    // Kept across the pages, so a row number that is missing, repeated or out of order at a page
    // break is caught.
    long long lastNumber = 0;
    for (const RecordedPage& drawn : pages) {
        for (const RecordedText& run : drawn.texts) {
            EXPECT_GE(run.topLeft.x(), 0);
            EXPECT_LT(run.topLeft.x(), sheetWidth);
            EXPECT_GE(run.topLeft.y(), 0);
            EXPECT_LT(run.topLeft.y(), sheetHeight);
            // Takes a run that ends in a colon as a row number; a colon alone is too short, and
            // one with a blank behind it does not end in a colon.
            if (run.text.size() > 1 && run.text.back() == ':') {
                const long long number = std::stoll(run.text);
                EXPECT_EQ(number, lastNumber + 1);
                lastNumber = number;
            }
        }
    }
}

TEST_F(FormListingPageTest, form_of_64_nesting_levels_keeps_its_pages_on_the_sheet)
{
    options.LineNo = 1;
    std::vector<std::string> text;
    for (int level = 0; level < 64; ++level) {
        const std::string indent(static_cast<std::size_t>(2 * level), ' ');
        text.push_back(indent + "object Panel" + std::to_string(level) + ": TPanel");
        text.push_back(indent + "  Caption = 'Level " + std::to_string(level) + "'");
        text.push_back(indent + "  Items = (");
        // Opens and closes a list at every level, so the indent for list items is set and cleared
        // 64 times.
        text.push_back(indent + "    'x')");
    }
    for (int level = 63; level >= 0; --level) text.push_back(std::string(static_cast<std::size_t>(2 * level), ' ') + "end");
    SetForm(text);
    const int pages = DrawAllPages(page);
    EXPECT_TRUE(Info().LastPage);
    ExpectSensiblePages(DrawnPages(), 2550, 3300);
    int objects = 0, ends = 0;
    for (const RecordedPage& drawn : DrawnPages()) {
        objects += static_cast<int>(RunsWithText(drawn, "object ").size());
        ends += static_cast<int>(RunsWithText(drawn, "end ").size());
    }
    // Each level has one object line and one end, and the runs are added up over the pages because
    // the form does not fit on one.
    EXPECT_EQ(objects, 64);
    EXPECT_EQ(ends, 64);
    EXPECT_GE(pages, 5);
}

TEST_F(FormListingPageTest, line_of_255_characters_draws_every_word)
{
    options.LineNo = 1;
    std::string line = "Tags =";
    // Starts at two for "Tags" and the equals sign.
    int words = 2;
    // From 6 characters, two at a time, the line grows to 250 with 122 words "w"; the five
    // characters of " last" then make it 255.
    while (line.size() + 2 <= 250) {
        line += " w";
        ++words;
    }
    line += " last";
    ++words;
    ASSERT_EQ(line.size(), 255u);
    model.ListingLines.Clear();
    // The lines are added directly and not through SetForm, so the length checked above is the
    // length the page routine gets.
    model.ListingLines.Add("object F : TForm ");
    model.ListingLines.Add(line);
    DrawAllPages(page);
    const RecordedPage& drawn = DrawnPages().back();
    // The source line ends without a blank, yet its last word is drawn with one like the others.
    EXPECT_EQ(RunsWithText(drawn, "last ").size(), 1u);
    // Takes away "Tags", the equals sign and "last": 125 − 3 = 122.
    EXPECT_EQ(RunsWithText(drawn, "w ").size(), static_cast<std::size_t>(words - 3));
    ExpectSensiblePages(DrawnPages(), 2550, 3300);
}

} // namespace
