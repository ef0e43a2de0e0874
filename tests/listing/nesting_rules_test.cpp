/*
 * Checks how the keyword rules lay out lines of Pascal source: the column of a line, the column
 * the next one starts from, the nesting level, and the gap or separator rows around it. Source
 * lines go through a KeywordWalk, and Describe turns the resulting TWalkedLine into a short text
 * that is compared with a table or a literal. The nesting lives in listing.Unit, which carries on
 * from one walk to the next within a test, so the order of lines and walks matters. The tests on
 * deep or unbalanced nesting also look at the numbers and at listing.Unit directly.
 */
#include "keyword_walk.h"

#include "listing/nesting_rules.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// "x next level flags": flags g gap row, r separator row, o opens a level, c closes one,
// d inside a declaration, n the second word marked as a routine name; "-" for none.
std::string Describe(const TWalkedLine& line)
{
    // The letters are appended in one fixed order and the tables compare the whole text, so a line
    // that closes a level and has a separator row after it reads "rc" and not "cr". A new flag
    // must leave this order alone, or the expected texts change.
    std::string flags;
    if (line.GapBefore) flags += 'g';
    if (line.RuleAfter) flags += 'r';
    if (line.BlockOpened) flags += 'o';
    if (line.BlockClosed) flags += 'c';
    // InDeclaration is a number, and d stands for any value but 0. A record inside a class shows
    // the same d as the class alone; the lines after the inner end; tell whether the class is
    // still open.
    if (line.InDeclaration != 0) flags += 'd';
    if (line.SecondWordStyle == wsRoutineName) flags += 'n';
    // A dash fills the place of missing flags, so the text has four parts for every line. A
    // routine's begin, drawn at 270 with its contents at 315 on level 1, gives "270 315 1 o".
    return std::to_string(line.LineX) + ' ' + std::to_string(line.NextLineX) + ' ' + std::to_string(line.NestLevel) +
           ' ' + (flags.empty() ? "-" : flags);
}

// GoogleTest builds a new fixture for each test and each row of the table, so nesting left open by
// one cannot reach the next. Within a test the same listing and walk serve repeated calls, which
// the heading tests rely on.
class NestingTest : public ::testing::Test {
protected:
    // Runs after the members below have been built, so listing.State exists. The columns expected
    // here rest on a left margin of 225, an indent of 45 and a text that ends at 2325, unless a
    // test overwrites them before it walks a line.
    NestingTest() { UseLetterGeometry(listing.State); }

    // Nothing is reset before the walk: a second call goes on at the level and in the section
    // where the first one stopped. The texts come back in the order of the lines, and the table
    // test pairs the two by index.
    std::vector<std::string> Walk(const std::vector<std::string>& lines)
    {
        std::vector<std::string> described;
        for (const TWalkedLine& line : walk.Lines(lines)) described.push_back(Describe(line));
        return described;
    }

    // The order of these members matters. C++ builds them from top to bottom, listing is built
    // from options and model, and walk from listing; moving one above what it needs would hand
    // over an object that does not exist yet.
    TDocSettings options;
    TListingModel model;
    TListingContext listing{options, model};
    KeywordWalk walk{listing};
};

struct RuleLine {
    const char* text;
    const char* expected;
};

// The lines form one listing from top to bottom, so what a line expects depends on those above it:
// "end;" reads "315 315 1 c" when it leaves level 2 of a routine and "270 225 0 rc" when it leaves
// level 1.
struct RuleCase {
    const char* label;
    std::vector<RuleLine> lines;
    // The words that began a routine, in order. A routine declared in the interface or inside a
    // class adds none, while two procedures in the implementation add the same word twice.
    std::vector<std::string> headings;
    // With 1, the second word of a heading is marked as a routine name. The class row sets it and
    // expects "gn" for its heading; the first row has the same heading with 0 and expects a plain
    // "g".
    std::int16_t bold = 0;
};

// GoogleTest finds this overload through the namespace of RuleCase and prints the label for a
// failing row, where it would otherwise print the bytes of the struct.
void PrintTo(const RuleCase& row, std::ostream* out) { *out << row.label; }

// TestWithParam would bring in a second ::testing::Test beside the one NestingTest already has.
// WithParamInterface adds the parameter alone, so the rows share the fixture of the plain tests.
class NestingRuleCases : public NestingTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(NestingRuleCases, lines_take_the_columns_and_rows_of_their_nesting)
{
    const RuleCase& row = GetParam();
    options.Bold = row.bold;
    std::vector<std::string> lines, expected;
    // The source line goes in front of both the expected and the actual text, so a mismatch
    // between the two vectors names the line it belongs to.
    for (const RuleLine& line : row.lines) {
        lines.emplace_back(line.text);
        expected.emplace_back(std::string(line.text) + " | " + line.expected);
    }
    const std::vector<std::string> walked = Walk(lines);
    std::vector<std::string> got;
    for (std::size_t i = 0; i < lines.size(); ++i) got.push_back(lines[i] + " | " + walked[i]);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(walk.Headings, row.headings);
}

// A block opened to level n stands at 225 + 45 * n and its contents one indent further: begin on
// level 1 gives 270 and 315. Its end returns to 270 and, back on level 0, sends the next line to
// 225. After implementation such an end brings a separator row; in the interface it does not. A
// case inside a record opens no level, because it shares the end of the record. The labels become
// test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    KeywordRules, NestingRuleCases,
    ::testing::Values(
        RuleCase{"routine_body_steps_in_and_is_followed_by_a_separator",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure tform1.button1click ( sender : tobject );", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"showmessage ( ' hi ' );", "315 315 1 -"},
                  {"end;", "270 225 0 rc"},
                  {"x := 1;", "225 225 0 -"}},
                 {"procedure"}},
        RuleCase{"begin_after_then_opens_a_level_drawn_at_its_own_column",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"if a then begin", "315 360 2 o"},
                  {"b;", "360 360 2 -"},
                  {"end;", "315 315 1 c"},
                  {"c;", "315 315 1 -"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"except_goes_back_to_its_try",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"try", "315 360 2 o"},
                  {"a;", "360 360 2 -"},
                  {"except", "315 360 2 -"},
                  {"b;", "360 360 2 -"},
                  {"end;", "315 315 1 c"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"finally_after_a_closed_inner_try_goes_back_to_the_outer_try",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"try", "315 360 2 o"},
                  {"try", "360 405 3 o"},
                  {"a;", "405 405 3 -"},
                  {"except", "360 405 3 -"},
                  {"b;", "405 405 3 -"},
                  {"end;", "360 360 2 c"},
                  {"finally", "315 360 2 -"},
                  {"c;", "360 360 2 -"},
                  {"end;", "315 315 1 c"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"case_branch_begin_after_a_colon_opens_another_level",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"case x of", "315 360 2 o"},
                  {"1 : begin", "360 405 3 o"},
                  {"a;", "405 405 3 -"},
                  {"end;", "360 360 2 c"},
                  {"2 : b;", "360 360 2 -"},
                  {"end;", "315 315 1 c"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"else_aligns_with_the_if_of_a_level_still_open",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"if a then", "315 315 1 -"},
                  {"while b do begin", "315 360 2 o"},
                  {"if c then", "360 360 2 -"},
                  {"d;", "360 360 2 -"},
                  {"end", "315 315 1 c"},
                  {"else", "315 315 1 -"},
                  {"e;", "315 315 1 -"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"inner_until_closes_its_repeat_and_the_outer_until_closes_nothing",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"repeat", "315 360 2 o"},
                  {"repeat", "360 405 3 o"},
                  {"a;", "405 405 3 -"},
                  {"until b;", "360 360 2 c"},
                  {"until c;", "360 360 2 -"},
                  {"end;", "315 315 1 c"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"quoted_keywords_open_nothing",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"s := ' try ' + ' repeat ' ;", "315 315 1 -"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"asm_block_of_a_routine",
                 {{"implementation", "225 225 0 gr"},
                  {"function f : integer;", "225 225 0 g"},
                  {"asm", "270 315 1 o"},
                  {"mov ax , 1", "315 315 1 -"},
                  {"end;", "270 225 0 rc"}},
                 {"function"}},
        RuleCase{"unit_uses_and_var_sections_step_their_contents_in",
                 {{"unit orders;", "225 270 0 g"},
                  {"interface", "225 225 0 gr"},
                  {"uses", "225 270 0 g"},
                  {"sysutils , classes;", "270 270 0 -"},
                  {"const", "225 270 0 -"},
                  {"limit = 10;", "270 270 0 -"},
                  {"var", "225 270 0 -"},
                  {"total : integer;", "270 270 0 -"},
                  {"end.", "225 270 0 g"}},
                 {}},
        RuleCase{"class_declaration_holds_method_declarations_not_headings",
                 {{"interface", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"TForm1 = class ( TForm )", "270 315 1 od"},
                  {"Button1 : TButton;", "315 315 1 d"},
                  {"procedure Button1Click ( Sender : TObject );", "315 315 1 d"},
                  {"end;", "270 225 0 c"},
                  {"var", "225 270 0 -"},
                  {"Form1 : TForm1;", "270 270 0 -"},
                  {"implementation", "225 225 0 gr"},
                  {"procedure tform1.button1click ( sender : tobject );", "225 225 0 gn"}},
                 {"procedure"},
                 1},
        RuleCase{"only_whole_declarations_open_a_level",
                 {{"type", "225 270 0 g"},
                  {"TForm2 = class;", "270 270 0 -"},
                  {"TClassRef = class of TObject;", "270 270 0 -"},
                  {"TPoint = packed record", "270 315 1 od"},
                  {"x , y : integer;", "315 315 1 d"},
                  {"end;", "270 225 0 c"},
                  {"TPair = array [ 1 .. 2 ] of record", "270 315 1 o"},
                  {"a : integer;", "315 315 1 -"},
                  {"end;", "270 225 0 c"},
                  {"TShout = PACKED record", "225 225 0 -"},
                  {"TPlain = object", "225 225 0 -"},
                  {"end;", "225 225 0 c"}},
                 {}},
        RuleCase{"local_type_section_of_the_implementation_closes_with_a_separator",
                 {{"implementation", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"tlocal = class", "270 315 1 od"},
                  {"procedure hidden;", "315 315 1 d"},
                  {"end;", "270 225 0 rc"},
                  {"procedure tlocal.hidden;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"variant_record_of_the_interface_leaves_the_headings_recognised",
                 {{"interface", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"TShape = record", "270 315 1 od"},
                  {"kind : byte;", "315 315 1 d"},
                  {"case byte of", "315 315 1 d"},
                  {"0 : ( radius : integer );", "315 315 1 d"},
                  {"1 : ( width , height : integer );", "315 315 1 d"},
                  {"end;", "270 225 0 c"},
                  {"procedure draw ( s : tshape );", "225 225 0 g"},
                  {"implementation", "225 225 0 gr"},
                  {"procedure draw ( s : tshape );", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"case s.kind of", "315 360 2 o"},
                  {"0 : begin", "360 405 3 o"},
                  {"end;", "360 360 2 c"},
                  {"end;", "315 315 1 c"},
                  {"end;", "270 225 0 rc"},
                  {"function area ( s : tshape ) : integer;", "225 225 0 g"}},
                 {"procedure", "function"}},
        RuleCase{"record_field_of_a_class_ends_at_its_own_end",
                 {{"interface", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"THolder = class ( TObject )", "270 315 1 od"},
                  {"FData : record case Boolean of", "315 360 2 od"},
                  {"True : ( A : Integer );", "360 360 2 d"},
                  {"False : ( B : Word );", "360 360 2 d"},
                  {"end;", "315 315 1 cd"},
                  {"FPair : packed record L , R : Integer;", "315 360 2 od"},
                  {"end;", "315 315 1 cd"},
                  {"procedure Hidden;", "315 315 1 d"},
                  {"end;", "270 225 0 c"},
                  {"implementation", "225 225 0 gr"},
                  {"procedure THolder.Hidden;", "225 225 0 g"}},
                 {"procedure"}},
        RuleCase{"record_field_of_a_local_class_makes_no_heading_of_its_methods",
                 {{"implementation", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"tholder = class", "270 315 1 od"},
                  {"fdata : record x : integer;", "315 360 2 od"},
                  {"end;", "315 315 1 cd"},
                  {"procedure hidden;", "315 315 1 d"},
                  {"end;", "270 225 0 rc"},
                  {"procedure tholder.hidden;", "225 225 0 g"}},
                 {"procedure"}},
        RuleCase{"line_comment_runs_no_rule",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p; // begin", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"x := 1; // then begin the loop; end of story", "315 315 1 -"},
                  {"// end;", "315 315 1 -"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"braces_in_strings_and_line_comments_open_no_comment",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure a; // a { here", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"s := ' { x ' ;", "315 315 1 -"},
                  {"t := ' (* y ' ; // (* z", "315 315 1 -"},
                  {"end;", "270 225 0 rc"},
                  {"procedure b;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"{ it ' s } if c then begin", "315 360 2 o"},
                  {"end;", "315 315 1 c"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure", "procedure"}},
        RuleCase{"keywords_inside_strings_open_and_close_no_block",
                 {{"implementation", "225 225 0 gr"},
                  {"procedure p;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"s := ' if a then begin ' ;", "315 315 1 -"},
                  {"w := ' x; end; ' ;", "315 315 1 -"},
                  {"t := ' begin ' + ' try ' ;", "315 315 1 -"},
                  {"u := ' procedure q; ' ;", "315 315 1 -"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}},
        RuleCase{"implementation_closes_a_declaration_the_interface_left_open",
                 {{"interface", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"TOpen = class ( TObject )", "270 315 1 od"},
                  {"procedure run;", "315 315 1 d"},
                  {"implementation", "225 225 0 gr"},
                  {"type", "225 270 0 g"},
                  {"tlocal = class", "270 315 1 od"},
                  {"end;", "270 225 0 rc"},
                  {"procedure topen.run;", "225 225 0 g"},
                  {"begin", "270 315 1 o"},
                  {"end;", "270 225 0 rc"}},
                 {"procedure"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A heading goes back to level 0 in either section, but it enters the index only once
// implementation has been seen. The test walks in three steps on one listing to show both.
TEST_F(NestingTest, heading_in_the_interface_resets_the_nesting_but_makes_no_index_entry)
{
    Walk({"interface", "begin", "try", "if a then"});
    // begin and try open a level each, while the if opens none. The test stops here if the level
    // is not 2, since the 0 expected after the heading would then prove nothing.
    ASSERT_EQ(listing.Unit.NestLevel, 2);
    // Set by hand, so the 0 expected below has to come from the heading.
    listing.Unit.BracketCount = 2;
    EXPECT_EQ(Walk({"procedure run;"}), std::vector<std::string>{"225 225 0 g"});
    EXPECT_EQ(listing.Unit.NestLevel, 0);
    EXPECT_EQ(listing.Unit.BracketCount, 0);
    // The inner parentheses keep the comma of the template arguments from splitting the macro's
    // argument. The 17 entries stand for levels 0 to 16.
    EXPECT_EQ(listing.Unit.BlockStartX, (std::array<std::int16_t, 17>{}));
    EXPECT_EQ(listing.Unit.IfStartX, (std::array<std::int16_t, 17>{}));
    EXPECT_TRUE(walk.Headings.empty());
    Walk({"implementation", "constructor tthing.create;", "destructor tthing.destroy;"});
    EXPECT_EQ(walk.Headings, (std::vector<std::string>{"constructor", "destructor"}));
}

TEST_F(NestingTest, heading_resets_the_realignment_columns_and_the_brackets)
{
    // Three levels are open when the second heading comes: begin, try and repeat. The if and the
    // try both stand at 315, the column an else or except would go back to.
    Walk({"implementation", "procedure p;", "begin", "if a then", "try", "repeat"});
    listing.Unit.BracketCount = 3;
    Walk({"procedure q;"});
    EXPECT_EQ(listing.Unit.NestLevel, 0);
    EXPECT_EQ(listing.Unit.BracketCount, 0);
    EXPECT_TRUE(std::all_of(listing.Unit.BlockStartX.begin(), listing.Unit.BlockStartX.end(), [](auto x) { return x == 0; }));
    EXPECT_TRUE(std::all_of(listing.Unit.IfStartX.begin(), listing.Unit.IfStartX.end(), [](auto x) { return x == 0; }));
    // Both words stay at the left margin, so neither finds a 315 left over from procedure p.
    EXPECT_EQ(Walk({"else", "except"}), (std::vector<std::string>{"225 225 0 -", "225 225 0 -"}));
}

// Blocks deeper than the realignment tables: every level is counted, so the ends pair with
// their begins, and the tables keep what the levels 0 to 16 put there, nothing else. The
// keywords that write the tables stand just past them, at level 17, and at level 40.
TEST_F(NestingTest, forty_nested_blocks_close_in_pairs_and_write_no_table_beyond_level_sixteen)
{
    // The group leaves the level as it found it: try and repeat open two levels, until and end;
    // close them again. After level 16 it reaches levels 17 and 18, after level 40 levels 41 and
    // 42. The order counts, as until has to come while repeat is the innermost block.
    const std::vector<std::string> deepKeywords{"try", "if b then", "repeat", "except", "else", "c;", "until d;", "end;"};
    std::vector<std::string> lines{"implementation", "procedure p;"};
    for (int level = 1; level <= 40; ++level) {
        // A begin at the end of an if line must count like one on its own line, or the 40 ends
        // below would no longer pair up.
        lines.push_back(level == 5 ? "if a then begin" : "begin");
        if (level == 16 || level == 40) lines.insert(lines.end(), deepKeywords.begin(), deepKeywords.end());
    }
    for (int i = 0; i < 40; ++i) lines.push_back("end;");
    const std::vector<TWalkedLine> walked = walk.Lines(lines);

    // Lines start no further right than three quarters of the text width: 225 + 3 * 2100 / 4 =
    // 1800. At 45 a level that column is reached at level 35, so the blocks from there to level 42
    // share it.
    const std::int16_t deepest = 225 + 3 * (2325 - 225) / 4;
    // A stack of the opening lines that still wait for their close. It points into walked, which
    // is const, so its elements stay in place while the stack is in use.
    std::vector<const TWalkedLine*> open;
    int pairs = 0;
    for (const TWalkedLine& line : walked) {
        EXPECT_LE(line.LineX, deepest);
        if (line.BlockOpened) {
            EXPECT_EQ(line.LineX, std::min<int>(225 + 45 * line.NestLevel, deepest)) << "level " << line.NestLevel;
            open.push_back(&line);
        }
        if (line.BlockClosed) {
            ASSERT_FALSE(open.empty());
            EXPECT_EQ(line.LineX, open.back()->LineX) << "close of level " << open.back()->NestLevel;
            // NestLevel is the level after the line has been handled, so the close of a block
            // opened at level 5 reports 4.
            EXPECT_EQ(line.NestLevel, open.back()->NestLevel - 1);
            open.pop_back();
            ++pairs;
        }
    }
    // 40 begins with their ends, plus a try and a repeat from each of the two keyword groups: 40 +
    // 2 * 2.
    EXPECT_EQ(pairs, 44);
    EXPECT_TRUE(open.empty());
    EXPECT_TRUE(walked.back().RuleAfter);
    // except and else at level 42 keep their column: no outer try or if pulls them back.
    const std::size_t deepExcept = 2 + 40 + 8 + 3;
    // The index counts the lines in front: the 2 that open the listing, 40 begins, the 8 of the
    // first keyword group, and the try, if and repeat of the second. That makes 53, the second
    // except.
    EXPECT_EQ(Describe(walked[deepExcept]), "1800 1800 42 -");
    EXPECT_EQ(Describe(walked[deepExcept + 1]), "1800 1800 42 -");
    EXPECT_EQ(listing.Unit.IfStartX, (std::array<std::int16_t, 17>{}));
    EXPECT_EQ(listing.Unit.BlockStartX, (std::array<std::int16_t, 17>{}));
    EXPECT_EQ(listing.Unit.BracketCount, 0);
    // The bitwise or is 0 just when both x and y are 0, so one check covers the pair.
    for (const TUnitPageState::Bracket& entry : listing.Unit.BlockBracketTable) EXPECT_EQ(entry.x | entry.y, 0);
}

TEST_F(NestingTest, deep_nesting_on_a_narrow_sheet_starts_every_line_within_the_text_column)
{
    // Replaces the geometry of the fixture before a line is walked. The text column is 340 wide
    // here, so a line may start no further right than 450 + 3 * 340 / 4 = 705.
    listing.State.LeftMargin = 450;
    listing.State.IndentWidth = 89;
    listing.State.RightEdge = 790;
    std::vector<std::string> lines{"implementation", "procedure p;"};
    for (int i = 0; i < 17; ++i) lines.push_back("begin");
    const std::vector<TWalkedLine> walked = walk.Lines(lines);
    EXPECT_EQ(walked[2].LineX, 539);
    EXPECT_EQ(walked[3].LineX, 628);
    // Index 4 is the third begin. Unchecked it would stand at 450 + 3 * 89 = 717; it is held at
    // 705, as are the 14 after it, and the column for the next line is held too.
    for (std::size_t i = 4; i < walked.size(); ++i) {
        EXPECT_EQ(walked[i].LineX, 705) << "line " << i;
        EXPECT_EQ(walked[i].NextLineX, 705) << "line " << i;
    }
}

TEST_F(NestingTest, unmatched_ends_never_take_the_level_below_zero)
{
    // Closing words come before anything is open, and later 40 ends meet a single begin. The last
    // line shows that the surplus is not carried along: it still starts at 225 on level 0.
    std::vector<std::string> lines{"end;", "until x;", "implementation", "procedure p;", "begin"};
    for (int i = 0; i < 40; ++i) lines.push_back("end;");
    lines.push_back("x := 1;");
    const std::vector<std::string> walked = Walk(lines);
    EXPECT_EQ(walked[0], "225 225 0 rc");
    EXPECT_EQ(walked[1], "225 225 0 -");
    // Index 5 is the end; that matches the begin and so stands at 270. The 39 after it have
    // nothing left to close and stand at the margin, yet they still carry the close flag and the
    // separator row.
    EXPECT_EQ(walked[5], "270 225 0 rc");
    for (std::size_t i = 6; i < 45; ++i) EXPECT_EQ(walked[i], "225 225 0 rc") << "end " << i;
    EXPECT_EQ(walked.back(), "225 225 0 -");
}

TEST_F(NestingTest, unit_of_case_and_of_words_only_counts_its_levels)
{
    std::string manyCases = "case";  // 249 characters: a line of the unit holds no more than 255
    for (int i = 0; i < 35; ++i) manyCases += " : case";
    std::vector<std::string> lines{"case of case of", "of case of", manyCases};
    for (int i = 0; i < 30; ++i) lines.push_back(i % 2 ? "case" : "of");
    const std::vector<TWalkedLine> walked = walk.Lines(lines);
    // A case counts at the start of a line or after a colon, but not after of. The first line
    // therefore opens one level and the second none; the third opens 1 + 35 = 36, which brings the
    // level to 37.
    EXPECT_EQ(walked[0].NestLevel, 1);
    EXPECT_EQ(walked[1].NestLevel, 1);
    EXPECT_EQ(walked[2].NestLevel, 37);
    // The loop begins with of, so 15 of its 30 lines are a case, and the level ends at 52.
    EXPECT_EQ(walked.back().NestLevel, 37 + 15);
    for (const TWalkedLine& line : walked) EXPECT_LE(line.LineX, 1800);
    // The levels run far beyond the 17 entries, and these words leave nothing in either table.
    EXPECT_EQ(listing.Unit.IfStartX, (std::array<std::int16_t, 17>{}));
    EXPECT_EQ(listing.Unit.BlockStartX, (std::array<std::int16_t, 17>{}));
    EXPECT_EQ(listing.Unit.InDeclaration, 0);
}

} // namespace
