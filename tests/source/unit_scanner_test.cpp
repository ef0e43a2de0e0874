/*
 * Checks the scan of a unit's source into logical lines, routine entries and headings. The first
 * tests feed lines to a UnitScanner directly and compare the logical lines alone: characters are
 * spaced out, runs of blanks shrink, and certain words cut a line unless a string or comment holds
 * them. The ScannedUnit tests write a file and run ScanUnitText over it, which shows how headings
 * are joined, how declarations in the interface and in classes are passed over, and how the
 * indices in the entries follow the final lines.
 */
#include "scrivora/source/unit_scanner.h"

#include "bench/generated_unit.h"
#include "scrivora/source/text_helpers.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The logical lines of the given physical lines (no "implementation": pass 2 changes nothing).
Lines LogicalLines(const Lines& physical, UnitScanOptions options = {})
{
    // Lines go in one by one, and the results are handed over by Finish, which has to come last.
    // The entries and flags are needed for the call but dropped here.
    UnitScanner scanner(options);
    for (const auto& line : physical) scanner.AddPhysicalLine(line);
    TStringList unitLines, routineEntries;
    UnitScanFlags flags;
    scanner.Finish(unitLines, routineEntries, flags);
    return unitLines.Strings();
}

struct LineCase {
    const char* label;
    Lines physical;
    Lines logical;
    // The first switch lower-cases the text; the second makes begin and case cut a line too. Both
    // are off by default, so {0, 1} turns on the cuts alone.
    UnitScanOptions options{};
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.label; }

class UnitScannerLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(UnitScannerLines, gives_the_exact_logical_lines)
{
    EXPECT_EQ(LogicalLines(GetParam().physical, GetParam().options), GetParam().logical);
}

// One case per replacement step (the leading "x" keeps the first-word rules out of the way),
// then the word rules.
INSTANTIATE_TEST_SUITE_P(Replacements, UnitScannerLines, ::testing::Values(
    LineCase{"step01_tab", {"x\ty"}, {"x y "}},
    LineCase{"step02_open_brace", {"x{y"}, {"x { y "}},
    LineCase{"step03_close_brace", {"x}y"}, {"x } y "}},
    LineCase{"step04_open_paren", {"x(y"}, {"x ( y "}},
    LineCase{"step05_close_paren", {"x)y"}, {"x ) y "}},
    LineCase{"step06_open_bracket", {"x[y"}, {"x [y "}},
    LineCase{"step07_close_bracket", {"x]y"}, {"x] y "}},
    LineCase{"step08_plus", {"x+y"}, {"x + y "}},
    LineCase{"step09_minus", {"x-y"}, {"x - y "}},
    LineCase{"step10_comma", {"x,y"}, {"x, y "}},
    LineCase{"step11_semicolon", {"x;y"}, {"x; y "}},
    LineCase{"step12_star", {"x*y"}, {"x * y "}},
    LineCase{"step13_equals", {"x=y"}, {"x = y "}},
    LineCase{"step14_colon", {"x:y"}, {"x : y "}},
    LineCase{"step15_assignment_joined", {"x:=y"}, {"x := y "}},
    LineCase{"step16_paren_comment_open_joined", {"x(*y"}, {"x (* y "}},
    LineCase{"step17_paren_comment_close_joined", {"x*)y"}, {"x *) y "}},
    LineCase{"step18_quote", {"x'y"}, {"x ' y "}},
    LineCase{"step19_four_blanks", {"x    y"}, {"x y "}},
    LineCase{"step20_three_blanks", {"x   y"}, {"x y "}},
    LineCase{"step21_two_blanks", {"x  y"}, {"x y "}},
    LineCase{"step22_paren_semicolon", {"x(y);"}, {"x ( y );  "}},
    LineCase{"step23_quoted_paren_comment_open", {"x'(*'"}, {"x '(*'  "}},
    LineCase{"step24_quoted_paren_comment_close", {"x'*)'"}, {"x '*)'  "}},
    LineCase{"step25_quoted_open_brace", {"x'{'"}, {"x '{'  "}},
    LineCase{"step26_quoted_close_brace", {"x'}'"}, {"x '}'  "}},
    LineCase{"step27_quote_comma", {"x'a','b'"}, {"x ' a ', ' b '  "}},
    LineCase{"step28_page_break", {"{@newpage}"}, {" @@@@@  "}}),
    [](const auto& info) { return std::string(info.param.label); });

// "end;  " has two blanks because ";" grows to "; " and the line gets its closing blank as well. A
// block word such as try makes the next begin cut even with the second switch off, but not when
// try is the first word of the line. With the switch on, both reasons cut at the same begin, which
// leaves an empty line between. Lower-casing comes before the replacements, so {@NewPage} is known
// as a page break once the first switch is on. The NUL case gives its lengths, since a plain
// literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(WordRules, UnitScannerLines, ::testing::Values(
    LineCase{"blank_line", {""}, {" "}},
    LineCase{"end_cuts", {"if a=b then begin x:=1; end;"}, {"if a = b then begin x := 1; ", "end;  "}},
    LineCase{"begins_on_cuts_begin", {"if a=b then begin x:=1; end;"},
             {"if a = b then ", "begin x := 1; ", "end;  "}, {0, 1}},
    LineCase{"case_cut_with_begins", {"x case y of"}, {"x ", "case y of "}, {0, 1}},
    LineCase{"case_kept_without_begins", {"x case y of"}, {"x case y of "}},
    LineCase{"first_word_sets_no_block", {"try begin"}, {"try begin "}},
    LineCase{"block_then_begin_cuts", {"x; try begin"}, {"x; try ", "begin "}},
    LineCase{"block_begin_with_begins_gives_empty_line", {"x; try begin"}, {"x; try ", "", "begin "}, {0, 1}},
    LineCase{"until_and_asm_cut", {"x until y asm z"}, {"x ", "until y ", "asm z "}},
    LineCase{"quoted_end_does_not_cut", {"s := 'end'; end;"}, {"s := ' end ' ; ", "end;  "}},
    LineCase{"closing_paren_ends_quote", {"f('a, end);"}, {"f ( ' a, end );  "}},
    LineCase{"brace_comment_protects", {"x { end; } y"}, {"x { end; } y "}},
    LineCase{"paren_comment_protects", {"x (* end; *) y"}, {"x (* end; *) y "}},
    LineCase{"quoted_brackets_are_no_comment", {"s := '{' + x; end;"}, {"s := '{' + x; ", "end;  "}},
    LineCase{"comment_flags_restart_each_line", {"x {", "a end;"}, {"x {  ", "a ", "end;  "}},
    LineCase{"page_break_needs_lower_case", {"{@NewPage}"}, {" { @NewPage }  "}},
    LineCase{"page_break_with_lower_on", {"{@NewPage}"}, {" @@@@@  "}, {1, 0}},
    LineCase{"lower_on_changes_letters_only", {"X := 'ÄB';"}, {"x := ' Äb ' ;  "}, {1, 0}},
    LineCase{"eleven_blanks_end_as_two", {"a           b"}, {"a  b "}},
    LineCase{"leading_control_characters_trimmed", {"\x01\t x;\t"}, {"x;  "}},
    LineCase{"nul_byte_is_an_ordinary_character", {std::string("a\0b c", 5)}, {std::string("a\0b c ", 6)}}),
    [](const auto& info) { return std::string(info.param.label); });

// Strings and comments as the compiler reads them: nothing inside a string or a comment
// opens a comment, a quote inside a comment opens no string, and a "//" comment runs to the
// end of its physical line, so no word in it cuts the line.
INSTANTIATE_TEST_SUITE_P(CommentsAndStrings, UnitScannerLines, ::testing::Values(
    LineCase{"line_comment_cuts_nothing", {"x := 1; // then begin the loop; end of story"},
             {"x := 1; // then begin the loop; end of story "}},
    LineCase{"line_comment_glued_to_its_text", {"x;//end; until"}, {"x; //end; until "}},
    LineCase{"line_comment_ends_with_its_line", {"x; // end;", "a end;"}, {"x; // end;  ", "a ", "end;  "}},
    LineCase{"line_comment_keeps_begins_on", {"x; // begin case"}, {"x; // begin case "}, {0, 1}},
    LineCase{"brace_in_a_line_comment_opens_nothing", {"x; // { } end;"}, {"x; // { } end;  "}},
    LineCase{"slashes_in_a_string_open_no_comment", {"s := 'http://x'; end;"},
             {"s := ' http : //x ' ; ", "end;  "}},
    LineCase{"brace_in_a_string_opens_no_comment", {"s := '{ x'; end;"}, {"s := ' { x ' ; ", "end;  "}},
    LineCase{"paren_comment_in_a_string_opens_no_comment", {"s := '(* x'; end;"},
             {"s := ' (* x ' ; ", "end;  "}},
    LineCase{"closing_paren_in_a_string_ends_no_string", {"if c = ')' then x; end;"},
             {"if c = ' ) ' then x; ", "end;  "}},
    LineCase{"doubled_quote_stays_in_its_string", {"s := 'it''s end'; end;"},
             {"s := ' it ' ' s end ' ; ", "end;  "}},
    LineCase{"quote_in_a_brace_comment_opens_no_string", {"{ it's } end;"}, {" { it ' s } ", "end;  "}},
    LineCase{"quote_in_a_line_comment_opens_no_string", {"x; // it's", "end; y end;"}, {"x; // it ' s ", "end; y ", "end;  "}},
    LineCase{"paren_comment_inside_a_brace_comment_opens_nothing", {"x { (* } end;"}, {"x { (* } ", "end;  "}},
    LineCase{"brace_inside_a_paren_comment_opens_nothing", {"x (* { *) end;"}, {"x (* { *) ", "end;  "}}),
    [](const auto& info) { return std::string(info.param.label); });

// The scanner reduces each run of blanks in one pass; it must leave what the three steps
// ("    ", "   ", "  " each by " ", in turn) leave.
TEST(UnitScanner, runs_of_blanks_end_as_the_three_reduction_steps_leave_them)
{
    // ReplaceAll goes over the text once per step, so a long run need not end as one blank. Eleven
    // blanks are 4 + 4 + 3 and become five, then 3 + 2 become three, then 2 + 1 become two. With
    // at most 40 blanks the line stays far below the cut at 255, which would otherwise blur the
    // comparison.
    for (std::size_t run = 1; run <= 40; ++run) {
        std::string blanks(run, ' ');
        for (const char* step : {"    ", "   ", "  "}) blanks = ReplaceAll(blanks, step, " ");
        EXPECT_EQ(LogicalLines({"a" + std::string(run, ' ') + "b"}), Lines{"a" + blanks + "b "}) << run << " blanks";
    }
}

TEST(UnitScanner, long_lines_and_growth_past_255_are_cut)
{
    // The closing blank would be character 256, so the cut removes it and the line comes out as it
    // went in.
    const std::string full(255, 'x');
    EXPECT_EQ(LogicalLines({full}), Lines{full});
    // Each ";" grows to "; ", so what the replacements push past 255 characters is lost.
    const Lines semicolons = LogicalLines({std::string(200, ';')});
    ASSERT_EQ(semicolons.size(), 1u);
    EXPECT_EQ(semicolons[0].size(), 255u);
}

// Writes physical lines ended by CR LF (or given raw) and scans them as a unit.
class ScannedUnit : public ::testing::Test {
protected:
    std::vector<RoutineHeading> ScanRaw(const std::string& content, UnitScanOptions options = {})
    {
        const std::string path = dir_.filePath("unit.pas").toStdString();
        // Binary mode keeps the line ends exactly as given. The stream is a temporary, so it is
        // flushed and closed at the end of this statement, before the reader opens the file.
        std::ofstream(path, std::ios::binary) << content;
        TextFileReader reader(path);
        return ScanUnitText(reader, options, unitLines_, routineEntries_, flags_);
    }
    std::vector<RoutineHeading> Scan(const Lines& lines)
    {
        std::string content;
        for (const auto& line : lines) content += line + "\r\n";
        return ScanRaw(content);
    }

    QTemporaryDir dir_;
    // Tests that scan twice do not clear these lists or the flags in between, so they rely on
    // ScanUnitText to start them afresh.
    TStringList unitLines_, routineEntries_;
    UnitScanFlags flags_;
};

TEST_F(ScannedUnit, heading_split_over_lines_is_joined_and_the_count_kept)
{
    // The second line moves into the heading, the lines below move up, and a " " at the end keeps
    // the count at five. A joined heading is lower-cased even with the lower switch off, and it
    // has no closing blank.
    const auto headings = Scan({"implementation", "function Max(A,", "  B: Integer): Integer;", "begin", "end;"});
    EXPECT_EQ(unitLines_.Strings(), (Lines{"implementation ", "function max ( a, b : integer ) : integer;", "begin ",
                                           "end;  ", " "}));
    EXPECT_EQ(routineEntries_.Strings(), Lines{"function max ( a, b : integer ) : integer; |1"});
    EXPECT_EQ(headings, (std::vector<RoutineHeading>{{"function max ( a, b : integer ) : integer;", RoutineKind::Function}}));
}

TEST_F(ScannedUnit, procedure_heading_is_cut_after_its_parameters)
{
    // A procedure has no result type, so its heading is complete at ");" and the comment after it
    // is dropped from the logical line as well as from the list.
    const auto headings = Scan({"implementation", "procedure TForm1.Button1Click(Sender: TObject); { click }"});
    EXPECT_EQ(unitLines_[1], "procedure tform1.button1click ( sender : tobject );");
    EXPECT_EQ(headings, (std::vector<RoutineHeading>{{"procedure tform1.button1click ( sender : tobject );",
                                                      RoutineKind::Procedure}}));
}

TEST_F(ScannedUnit, interface_and_class_declarations_are_not_listed)
{
    // Procedure A comes before "implementation" and procedure X stands inside the class, so
    // neither is listed. The indices still count all lines from the top of the unit, which puts
    // the constructor at 7.
    const auto headings = Scan({"interface", "procedure A;", "implementation", "type", "TFoo = class(TObject)",
                                "procedure X;", "end;", "constructor TFoo.Create;", "destructor TFoo.Destroy;"});
    EXPECT_EQ(headings, (std::vector<RoutineHeading>{{"constructor tfoo.create;", RoutineKind::Constructor},
                                                     {"destructor tfoo.destroy;", RoutineKind::Destructor}}));
    EXPECT_EQ(routineEntries_.Strings(), (Lines{"constructor tfoo.create; |7", "destructor tfoo.destroy; |8"}));
}

// Headings with "//" comments: the comment says nothing of where the heading ends, so it
// joins no line (a commented-out routine after it stays a line of its own), and a heading
// that does go on over lines keeps its comment after the parts joined.
TEST_F(ScannedUnit, line_comment_after_a_heading_joins_no_line)
{
    const auto headings = Scan({"implementation", "procedure Foo; // (old)", "// procedure Old;", "begin", "end;",
                                "function Bar: Integer; // (cached)", "// procedure Older;", "begin", "end;"});
    // Nothing was joined, so the heading lines keep their capitals and their comments. The listed
    // text is a lower-cased copy that ends where the comment begins.
    EXPECT_EQ(unitLines_.Strings(), (Lines{"implementation ", "procedure Foo; // ( old )  ", "// procedure Old;  ",
                                           "begin ", "end;  ", "function Bar : Integer; // ( cached )  ",
                                           "// procedure Older;  ", "begin ", "end;  "}));
    EXPECT_EQ(routineEntries_.Strings(), (Lines{"procedure foo;  |1", "function bar : integer;  |5"}));
    EXPECT_EQ(headings, (std::vector<RoutineHeading>{{"procedure foo; ", RoutineKind::Procedure},
                                                     {"function bar : integer; ", RoutineKind::Function}}));
}

TEST_F(ScannedUnit, heading_over_lines_keeps_its_line_comments_after_its_parameters)
{
    // The comment of the joined line comes first and that of the heading's first line last, hence
    // "// second // first". Each of the two joins takes one line away and adds a " " at the end.
    // Max was the sixth line of the file, but the join above it moved it up, so its entry says 4:
    // an index refers to the final lines, not to those of the file.
    const auto headings = Scan({"implementation", "procedure Foo(A: Integer; // first", "  B: Integer); // second",
                                "begin", "end;", "function Max(A, // left", "B: Integer): Integer; // larger"});
    EXPECT_EQ(unitLines_.Strings(),
              (Lines{"implementation ", "procedure foo ( a : integer; b : integer ); // second // first", "begin ",
                     "end;  ", "function max ( a, b : integer ) : integer; // larger // left", " ", " "}));
    EXPECT_EQ(routineEntries_.Strings(), (Lines{"procedure foo ( a : integer; b : integer );  |1",
                                                "function max ( a, b : integer ) : integer;  |4"}));
    EXPECT_EQ(headings.size(), 2u);
}

// A commented-out end inside a class, or "= class" in a comment, moves no class boundary.
TEST_F(ScannedUnit, line_comments_move_no_class_boundary)
{
    // Taking "= class" in the comment as a class would hide procedure A. Taking the commented
    // "end;" as the end of TLocal would list the declaration of Hidden next to its body.
    const auto headings = Scan({"implementation", "x := 1; // y = class", "procedure A;", "type", "TLocal = class",
                                "x: Integer; // end;", "procedure Hidden;", "end;", "procedure TLocal.Hidden;"});
    EXPECT_EQ(headings, (std::vector<RoutineHeading>{{"procedure a;", RoutineKind::Procedure},
                                                     {"procedure tlocal.hidden;", RoutineKind::Procedure}}));
}

// A record inside a class ends at its own end: the class goes on to its own "end;".
TEST_F(ScannedUnit, record_inside_a_class_keeps_the_methods_after_it_declarations)
{
    // Seen as nesting depth, THolder is 1, FData 2 and B 3. The "end" after X goes back to 2 and
    // the next "end;" to 1; the case part has no end of its own. FPair opens and closes on one
    // line, so Hidden is still at depth 1 and is not listed. The "end;" after it closes the class.
    const auto headings =
        Scan({"implementation", "type", "THolder = class", "FData: record case Boolean of", "True: (A: Integer);",
              "False: (B: record X: Byte; end);", "end;", "FPair: packed record L, R: Integer; end;",
              "procedure Hidden;", "end;", "procedure THolder.Hidden;", "begin", "end;"});
    EXPECT_EQ(headings, (std::vector<RoutineHeading>{{"procedure tholder.hidden;", RoutineKind::Procedure}}));
}

TEST_F(ScannedUnit, equal_headings_differ_only_in_their_index)
{
    Scan({"implementation", "procedure A;", "procedure A;"});
    EXPECT_EQ(routineEntries_.Strings(), (Lines{"procedure a; |1", "procedure a; |2"}));
}

TEST_F(ScannedUnit, comment_after_heading_is_cut_from_the_listed_text)
{
    // An entry is the heading text, " |" and the index. The heading is cut at the comment but
    // keeps the blank before it, so two blanks stand before the bar.
    const auto headings = Scan({"implementation", "procedure Foo; { note }", "function Bar: Integer; (* x *)"});
    EXPECT_EQ(routineEntries_.Strings(), (Lines{"procedure foo;  |1", "function bar : integer;  |2"}));
    EXPECT_EQ(headings[0].text, "procedure foo; ");
}

TEST_F(ScannedUnit, heading_on_the_last_line_gets_no_continuation)
{
    // The parameters are still open, but there is no next line to join: the heading is listed as
    // far as it goes and no filler line is added.
    const auto headings = Scan({"implementation", "function Max(A,"});
    EXPECT_EQ(unitLines_.Count(), 2u);
    EXPECT_EQ(headings.size(), 1u);
}

TEST_F(ScannedUnit, empty_file_gives_nothing)
{
    // A file without bytes has no lines at all, unlike an empty line, which gives " ".
    EXPECT_TRUE(ScanRaw("").empty());
    EXPECT_EQ(unitLines_.Count(), 0u);
    EXPECT_EQ(routineEntries_.Count(), 0u);
}

// A unit reads the same whichever line ends it was saved with, mixed ones included.
TEST_F(ScannedUnit, every_kind_of_line_end_gives_the_same_model)
{
    // The empty line sits where the mixed run puts "\n" before it and "\r" after it, which reads
    // as two line ends. Moved to a place after "\r" and before "\n", it would form a CR LF pair
    // and vanish, and the models would differ.
    const Lines lines{"implementation", "function Max(A,", "  B: Integer): Integer;", "begin", "end;", "",
                      "procedure Clear;", "begin", "end;"};
    const auto joined = [&lines](const std::vector<const char*>& ends) {
        std::string content;
        for (std::size_t i = 0; i < lines.size(); ++i) content += lines[i] + ends[i % ends.size()];
        return content;
    };
    const auto expected = Scan(lines);
    // Copied, because the scans below overwrite unitLines_.
    const Lines expectedLines = unitLines_.Strings();
    ASSERT_EQ(expected.size(), 2u);
    for (const auto& ends : std::vector<std::vector<const char*>>{{"\n"}, {"\r"}, {"\r\n", "\n", "\r"}}) {
        SCOPED_TRACE(testing::PrintToString(ends));
        EXPECT_EQ(ScanRaw(joined(ends)), expected);
        EXPECT_EQ(unitLines_.Strings(), expectedLines);
    }
}

TEST_F(ScannedUnit, ctrl_z_ends_the_text_and_256_characters_keep_255)
{
    // The literal is split after \x1A because the c that follows is a hexadecimal digit and would
    // become part of the escape. The text ends at that character, so "b" still makes a line while
    // c and d are lost. The first line fills all 255 places and so has no closing blank.
    ScanRaw(std::string(256, 'a') + "\r\nb\x1A" + "c\r\nd\r\n");
    EXPECT_EQ(unitLines_.Strings(), (Lines{std::string(255, 'a'), "b "}));
}

TEST_F(ScannedUnit, quote_state_of_the_last_line_survives_the_scan)
{
    Scan({"s := 'open"});
    EXPECT_EQ(flags_.InQuote, 1);
    // The last line leaves a comment open, yet its flag is 0 afterwards: of the three, the quote
    // state is the one that outlives the line.
    Scan({"x {", "y (*"});
    EXPECT_EQ(flags_.InQuote, 0);
    EXPECT_EQ(flags_.InBraceComment, 0);
    EXPECT_EQ(flags_.InParenComment, 0);
}

TEST_F(ScannedUnit, binary_garbage_scans_without_harm)
{
    std::string garbage;
    // The factor is odd, so the remainders run through all 256 byte values in every 256 steps. 26
    // is replaced by 0 because Ctrl-Z would end the text early and leave most of the bytes unread.
    // The line "implementation" comes first so that the garbage also passes through the search for
    // headings.
    for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919) % 256 == 26 ? 0 : (i * 7919) % 256);
    ScanRaw("implementation\r\n" + garbage);
    EXPECT_GT(unitLines_.Count(), 1u);
    for (const auto& line : unitLines_.Strings()) EXPECT_LE(line.size(), 255u);
}

} // namespace

namespace {

TEST_F(ScannedUnit, generated_unit_of_thousands_of_lines_lists_every_routine)
{
    // It has to be a constant: the braces around the product below allow the change from int to
    // std::size_t just for constant values that fit.
    constexpr int classes = 60;
    const auto headings = ScanRaw(generated_unit::GenerateUnit(classes));
    EXPECT_GT(unitLines_.Count(), 4000u);
    ASSERT_EQ(headings.size(), std::size_t{classes * generated_unit::kRoutinesPerClass});
    // The routines of the first class, counted by hand in the generator's text.
    const std::vector<RoutineHeading> firstClass{
        {"constructor torderrow0.create ( aowner : tcomponent );", RoutineKind::Constructor},
        {"destructor torderrow0.destroy;", RoutineKind::Destructor},
        {"function torderrow0.getitem ( index : integer ) : string;", RoutineKind::Function},
        {"procedure torderrow0.setitem ( index : integer; const value : string );", RoutineKind::Procedure},
        {"procedure torderrow0.paint;", RoutineKind::Procedure},
        {"function torderrow0.total ( first, last : integer ) : longint;", RoutineKind::Function},
        {"procedure torderrow0.post ( const filename : string );", RoutineKind::Procedure},
    };
    EXPECT_EQ(std::vector<RoutineHeading>(headings.begin(), headings.begin() + 7), firstClass);
    // Classes are numbered from 0, so the last of the 60 is torderrow59.
    EXPECT_EQ(headings.back().text, "procedure torderrow59.post ( const filename : string );");
    // Every entry points at the line that holds its heading.
    for (std::size_t i = 0; i < routineEntries_.Count(); ++i) {
        const std::string& entry = routineEntries_[i];
        // The index is what follows the last bar of the entry.
        const auto line = std::stoul(entry.substr(entry.rfind('|') + 1));
        // Entries and headings run in the same order, so i serves both. The unit line may still
        // have its capitals and closing blank, which is why it is lower-cased and trimmed before
        // the comparison.
        EXPECT_EQ(TrimText(LowerCase(unitLines_[line])), headings[i].text) << entry;
    }
}

} // namespace
