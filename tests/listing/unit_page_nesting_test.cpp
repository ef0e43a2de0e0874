// The unit listing page with its keyword rules and block diagram: each rule on a small unit,
// recorded page by page; a bracket carried over a page break; deep and unbalanced nesting,
// also on a narrow sheet, with every word still drawn on the sheet.
#include "listing_fixture.h"

#include "listing/unit_listing_page.h"

#include "source/reserved_words.h"
#include "source/text_helpers.h"

#include <sstream>

namespace {

// The words of lines, each as the page draws it: pieces of a word split over rows joined.
std::string JoinedWords(const std::vector<std::string>& lines)
{
    // Splitting on whitespace drops all spacing, so "if a then" adds "ifathen". JoinedRuns strips
    // blanks in the same way, which lets the two strings be compared whatever the page did with
    // gaps and row breaks.
    std::string joined;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        for (std::string word; words >> word;) joined += word;
    }
    return joined;
}

// Runs are taken in the order they were recorded, page after page, and only blanks are removed. A
// word split over two rows therefore comes out whole, while letter case stays as drawn, so a rule
// that changes case would break the comparison with JoinedWords.
std::string JoinedRuns(const std::vector<RecordedPage>& pages)
{
    std::string joined;
    for (const RecordedPage& page : pages)
        for (const RecordedText& run : page.texts)
            for (char c : run.text)
                if (c != ' ') joined += c;
    return joined;
}

// Shared set-up for the tests below: blocks and spacer are on, and anything else a test needs is
// switched on in that test or in its table row.
class NestingPageTest : public ListingTest {
protected:
    NestingPageTest()
    {
        options.Blocks = 1;
        options.Spacer = 1;
        listing.ReservedWords.assign(kStartReservedWords.begin(), kStartReservedWords.end());
        model.ListingFileName = "c:\\ledger\\shapes.pas";
        // Runs once the options, reserved words and file name above are in place. Changes made by
        // a table row or a test body come after it.
        info = BeginUnitRun();
    }

    // Puts the lines straight into the model without the scan that ListUnitText is used for, so a
    // row's own spacing, as in "tform1.button1click ( sender : tobject );", is what the page
    // routine receives.
    void Listing(const std::vector<std::string>& lines) { SetLines(model.ListingLines, lines); }

    const ListingPageRoutine page = PrintPreview2PrintPage;
};

// ---------------------------------------------------------------------------------------
// Each rule on a unit that shows it: every text run and line of every page, and the index.

struct NestingCase {
    // Serves as both the golden file's name and the test's suffix, so it must be unique and hold
    // only letters, digits and underscores. Renaming a row means renaming its golden file too.
    const char* name;
    // Called without a check, and an empty std::function would throw, so a row that changes
    // nothing passes NoChange.
    std::function<void(TDocSettings&, TListingContext&)> set;
    std::vector<std::string> lines;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name in its
// messages instead of a dump of the object's bytes.
void PrintTo(const NestingCase& row, std::ostream* out) { *out << row.name; }

void NoChange(TDocSettings&, TListingContext&) {}

// The keywords are mostly in lower case and set apart by blanks, so a golden file shows what the
// page itself adds: rows, columns, fonts and brackets. A new row needs a golden file of its own.
const std::vector<NestingCase> kNestingCases{
    {"unit_uses_and_end", NoChange, {"unit shapes;", "uses", "sysutils , classes;", "end."}},
    {"interface_and_implementation", NoChange,
     {"unit shapes;", "interface", "x : integer;", "implementation", "y : integer;"}},
    {"type_section", NoChange, {"const", "n = 1;", "type", "tsize = integer;", "tname = string;"}},
    {"routine_heading", [](TDocSettings& o, TListingContext&) { o.Bold = 1; },
     {"implementation", "procedure tform1.button1click ( sender : tobject );", "begin", "showmessage ( ' hi ' );",
      "end;", "x := 1;"}},
    {"var_and_const_of_a_routine", NoChange,
     {"implementation", "procedure p;", "var", "i : integer;", "const", "n = 2;", "begin", "i := n;", "end;"}},
    {"class_declaration", [](TDocSettings& o, TListingContext&) { o.Bold = 1; },
     {"interface", "type", "TForm1 = class ( TForm )", "Button1 : TButton;",
      "procedure Button1Click ( Sender : TObject );", "end;", "TForm2 = class;", "TRef = class of TObject;", "var",
      "Form1 : TForm1;", "implementation", "procedure tform1.button1click ( sender : tobject );", "begin", "end;"}},
    {"packed_record_and_record_of", NoChange,
     {"type", "TPoint = packed record", "x , y : integer;", "end;", "TPair = array [ 1 .. 2 ] of record",
      "a : integer;", "end;", "TName = string;"}},
    {"reserve_upper_of_and_packed",
     [](TDocSettings& o, TListingContext& l) {
         // The lines are the same as in the row before, so the two golden files differ only by
         // what Reserve and the two added words do. The fixture is built anew for each test, so
         // the additions don't reach later rows.
         o.Reserve = 1;
         l.ReservedWords.push_back("of");
         l.ReservedWords.push_back("packed");
     },
     {"type", "TPoint = packed record", "x , y : integer;", "end;", "TPair = array [ 1 .. 2 ] of record",
      "a : integer;", "end;", "TName = string;"}},
    {"end_without_semicolon_in_a_type_section", NoChange,
     {"type", "TShape = class", "end", "x : integer;", "end;", "TNext = integer;"}},
    {"begin_case_and_asm_first", NoChange,
     {"implementation", "procedure p;", "begin", "case x of", "1 : y := 1;", "end;", "end;", "function f : integer;",
      "asm", "mov eax , 1", "end;"}},
    {"begin_after_then_do_else_and_colon", NoChange,
     {"implementation", "procedure p;", "begin", "if a then begin", "b;", "end else begin", "c;", "end;",
      "while d do begin", "e;", "end;", "case x of", "1 : begin", "f;", "end;", "end;", "end;"}},
    {"else_aligns_with_its_if", NoChange,
     {"implementation", "procedure p;", "begin", "if a then", "while b do begin", "if c then", "d;", "end",
      "else", "e;", "end;"}},
    {"nested_repeats", NoChange,
     {"implementation", "procedure p;", "begin", "repeat", "repeat", "a;", "until b;", "until c;", "d;", "end;"}},
    {"nested_try_blocks", NoChange,
     {"implementation", "procedure p;", "begin", "try", "try", "a;", "except", "b;", "end;", "finally", "c;", "end;",
      "end;"}},
    {"local_type_of_the_implementation", NoChange,
     {"implementation", "type", "tlocal = class", "procedure hidden;", "end;", "procedure tlocal.hidden;", "begin",
      "end;"}},
    {"variant_record_then_routines", [](TDocSettings& o, TListingContext&) { o.Bold = 1; },
     {"interface", "type", "TShape = record", "kind : byte;", "case byte of", "0 : ( radius : integer );",
      "1 : ( width , height : integer );", "end;", "procedure draw ( s : tshape );", "implementation",
      "procedure draw ( s : tshape );", "begin", "case s.kind of", "0 : begin", "end;", "end;", "end;",
      "function area ( s : tshape ) : integer;", "begin", "end;"}},
    {"declaration_left_open_by_the_interface", NoChange,
     {"interface", "type", "TOpen = class ( TObject )", "procedure run;", "implementation", "procedure topen.run;",
      "begin", "end;"}},
    {"brackets_off", [](TDocSettings& o, TListingContext&) { o.Blocks = 0; },
     {"implementation", "procedure p;", "begin", "try", "a;", "except", "b;", "end;", "end;"}},
    {"bracket_of_a_one_line_record_in_its_gap_row", NoChange,
     {"x := 1;", "type TRec = record", "a : integer;", "end;"}},
    {"brackets_under_a_bordered_header",
     [](TDocSettings& o, TListingContext&) {
         o.Header = 1;
         o.Border = 1;
     },
     {"implementation", "procedure p;", "begin", "a;", "end;", "procedure q;", "begin", "b;", "end;"}},
    {"object_type_draws_no_bracket", NoChange, {"type", "TPlain = object", "x : integer;", "end;"}},
};

// The parameter comes in through WithParamInterface because the fixture already has GoogleTest's
// Test as a base; TestWithParam would bring in a second one.
class NestingPageGolden : public NestingPageTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(NestingPageGolden, pages_are_as_recorded)
{
    // The row's changes must be made before the run that DescribeUnitRun starts below, or the
    // pages would be drawn with the fixture's settings.
    GetParam().set(options, listing);
    Listing(GetParam().lines);
    ExpectGolden(std::string("unit_nesting_") + GetParam().name + ".txt", DescribeUnitRun(page));
}

// The generator replaces GoogleTest's running numbers with the row's name, so a case can be picked
// by a filter such as "*nested_repeats" and keeps its name when rows are inserted.
INSTANTIATE_TEST_SUITE_P(Rules, NestingPageGolden, ::testing::ValuesIn(kNestingCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------
// A block open at the end of page 3 runs to the bottom of its text and goes on from the top
// of page 4's body, at the column of its place in the table.

std::string LineText(const RecordedLine& line)
{
    // The ends are written in the order they were drawn, x1 y1 x2 y2, so a line drawn from its
    // other end gives a different text.
    return std::to_string(line.line.x1()) + ' ' + std::to_string(line.line.y1()) + ' ' +
           std::to_string(line.line.x2()) + ' ' + std::to_string(line.line.y2());
}

std::vector<std::string> BracketLines(const RecordedPage& page)
{
    std::vector<std::string> lines;
    // The limit suits shallow nesting only. Brackets stand 45 apart with arms 22 wide, so the
    // first arm ends at 259 and the fourth at 394; a fifth would end at 439 and be dropped as if
    // it were a separator.
    for (const RecordedLine& line : page.lines)
        if (line.line.x2() < 400) lines.push_back(LineText(line));   // not the separators
    return lines;
}

TEST_F(NestingPageTest, bracket_open_at_the_end_of_page_3_goes_on_at_the_top_of_page_4)
{
    // The two "@@@@@" lines leave "a;" and "b;" on pages of their own, so the procedure starts on
    // page 3.
    std::vector<std::string> lines{"a;", "@@@@@", "b;", "@@@@@", "implementation", "procedure p;", "begin",
                                   "if a then begin"};
    // Enough statements to fill page 3 and run over to page 4, but not to a fifth page. Both
    // blocks are still open at the break.
    for (int i = 0; i < 80; ++i) lines.push_back("x" + std::to_string(i) + " := 1;");
    lines.insert(lines.end(), {"end;", "end;"});
    Listing(lines);
    // Fatal on a wrong count, because pages are taken by index 2 and 3 below.
    ASSERT_EQ(DrawAllPages(page), 4);
    const RecordedPage& third = DrawnPages()[2];
    const RecordedPage& fourth = DrawnPages()[3];
    // A bracket's arm is drawn at the middle of its row, rounded down: a line height of 51 would
    // give 25.
    const std::int16_t half = listing.State.LineHeight / 2;
    const auto rowOf = [](const RecordedPage& p, const char* text, std::size_t nth = 0) {
        return RunsWithText(p, text).at(nth).topLeft.y();
    };
    // The inner bracket opens on the row of "if a then begin", found by its first word; "begin "
    // alone finds the outer one, which comes first on the page.
    const int outerOpen = rowOf(third, "begin ") + half, innerOpen = rowOf(third, "if ") + half;
    const int thirdBottom = RowsOf(third).back().front().topLeft.y() + listing.State.LineHeight;
    // The order counts: the two opening arms come first, as their rows are drawn, then at the
    // page's end the two uprights, outer before inner. An upright reaches one line height below
    // the top of the last row.
    EXPECT_EQ(BracketLines(third),
              (std::vector<std::string>{
                  "237 " + std::to_string(outerOpen) + " 259 " + std::to_string(outerOpen),
                  "282 " + std::to_string(innerOpen) + " 304 " + std::to_string(innerOpen),
                  "237 " + std::to_string(outerOpen) + " 237 " + std::to_string(thirdBottom),
                  "282 " + std::to_string(innerOpen) + " 282 " + std::to_string(thirdBottom),
              }));
    // Page 4: the carried brackets start at the top of the body, 225 + i × 45 − 33 for
    // bracket i; the inner one closes at its end line, the outer one at the last.
    const int top = RowsOf(fourth).front().front().topLeft.y();
    // The first "end; " on page 4 closes the inner block and the second the outer, so here the
    // inner bracket is recorded first, each with its upright before its arm.
    const int innerEnd = rowOf(fourth, "end; ", 0) + half, outerEnd = rowOf(fourth, "end; ", 1) + half;
    EXPECT_EQ(BracketLines(fourth), (std::vector<std::string>{
                                        "282 " + std::to_string(top) + " 282 " + std::to_string(innerEnd),
                                        "282 " + std::to_string(innerEnd) + " 304 " + std::to_string(innerEnd),
                                        "237 " + std::to_string(top) + " 237 " + std::to_string(outerEnd),
                                        "237 " + std::to_string(outerEnd) + " 259 " + std::to_string(outerEnd),
                                    }));
    // The words stand 33 to the right of their brackets, 282 + 33 = 315 and 237 + 33 = 270, so the
    // carried levels indent the text as well as placing the lines.
    EXPECT_EQ(RunsWithText(fourth, "end; ").at(0).topLeft.x(), 315);
    EXPECT_EQ(RunsWithText(fourth, "end; ").at(1).topLeft.x(), 270);
}

// ---------------------------------------------------------------------------------------
// Unbalanced and deep nesting: nothing read or written past the tables, every word drawn.

struct BadNestingCase {
    const char* label;
    std::vector<std::string> lines;
};

void PrintTo(const BadNestingCase& row, std::ostream* out) { *out << row.label; }

std::vector<std::string> Repeated(const std::string& line, int times) { return std::vector<std::string>(times, line); }

// Flattens the parts in order, so that a table row can mix single lines with repeated ones.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The first row opens a begin and a try on each of 40 lines but has only 40 ends, so half the
// blocks stay open. The second has 40 ends for one begin. The last holds 103 "case" and 44 "of"
// with no end at all.
const std::vector<BadNestingCase> kBadNestingCases{
    {"forty_nested_begins",
     Joined({{"implementation", "procedure p;"}, Repeated("begin try if a then x := 1;", 40), Repeated("end;", 40)})},
    {"forty_unmatched_ends", Joined({{"implementation", "procedure p;", "begin"}, Repeated("end;", 40), {"x := 1;"}})},
    {"end_before_any_begin", {"end;", "until x;", "end", "end.", "implementation", "end;", "procedure p;", "end;"}},
    {"only_case_and_of", Joined({{"case of case of", "of case of"}, Repeated("case : case : case of", 30),
                                 Repeated("of", 10), Repeated("case", 10)})},
};

class BadNestingPage : public NestingPageTest, public ::testing::WithParamInterface<BadNestingCase> {
protected:
    // Every page drawn, every word on it and every line within the sheet.
    void ExpectEveryWordOnTheSheet()
    {
        // The printer and margins must be set before this helper is called, since it draws at
        // once.
        Listing(GetParam().lines);
        DrawAllPages(page);
        // If the run stopped early, the comparison below would only show a cut-off text, so this
        // is checked first.
        ASSERT_TRUE(Info().LastPage);
        // Compares whole strings, so a word lost, drawn twice or drawn out of order fails as well.
        EXPECT_EQ(JoinedRuns(DrawnPages()), JoinedWords(GetParam().lines));
        // The limit is the full sheet, not the text column: deep nesting may push words or
        // brackets into the margin, but not off the paper.
        const int width = printer->Geometry().sheet.width();
        for (const RecordedPage& drawn : DrawnPages()) {
            for (const RecordedText& run : drawn.texts) {
                EXPECT_GE(run.topLeft.x(), 0) << run.text;
                // Runs carry a trailing blank, which is trimmed because only the word itself has
                // to fit.
                EXPECT_LE(run.topLeft.x() + WidthOf(baseFont, TrimText(run.text)), width) << run.text;
            }
            for (const RecordedLine& line : drawn.lines) {
                // Takes the smaller x, and the larger one below, so the direction a line was drawn
                // in doesn't matter.
                EXPECT_GE(std::min(line.line.x1(), line.line.x2()), 0) << LineText(line);
                EXPECT_LE(std::max(line.line.x1(), line.line.x2()), width) << LineText(line);
            }
        }
        // Only the lower bound is checked. Surplus ends must not take the counters below zero, but
        // blocks that are never closed may leave them above it.
        EXPECT_GE(listing.Unit.BracketCount, 0);
        EXPECT_GE(listing.Unit.NestLevel, 0);
    }
};

TEST_P(BadNestingPage, every_word_is_drawn_on_the_sheet)
{
    ExpectEveryWordOnTheSheet();
}

// A sheet four inches wide with 1.5-inch margins leaves a text column of one inch: deep
// levels would start past it.
TEST_P(BadNestingPage, every_word_is_drawn_on_a_narrow_sheet)
{
    // At 300 dots per inch the sheet is 1200 wide, and two margins of 450 leave 300 for text. With
    // steps of 45, seven levels would already need 315.
    UsePrinter(std::make_unique<RecordingPrintDevice>(300, 300, QSize(1200, 3300), QRect(75, 75, 1050, 3150)));
    options.Left = 3;
    options.Right = 3;
    ExpectEveryWordOnTheSheet();
}

// Each row runs on both sheets, the fixture's own and the narrow one.
INSTANTIATE_TEST_SUITE_P(Nesting, BadNestingPage, ::testing::ValuesIn(kBadNestingCases),
                         [](const auto& param) { return std::string(param.param.label); });

} // namespace
