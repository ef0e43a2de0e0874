/*
 * Checks the brackets drawn beside nested blocks of a listing. Each test feeds source lines
 * through a keyword walk onto a recorded page and compares the recorded lines as coordinates, in
 * drawing order. The bracket table, its count and the nesting level live in the listing's unit
 * state and survive from page to page, so tests of several pages depend on drawing them in
 * sequence.
 */
#include "keyword_walk.h"
#include "listing_fixture.h"

#include "listing/block_brackets.h"

#include <string>
#include <vector>

namespace {

// The top of the body in pixels; a bracket carried over from an earlier page starts here.
constexpr std::int16_t kBodyTop = 375;

// Turns each line into "x1 y1 x2 y2", so a failing comparison shows readable coordinates, and the
// order of drawing is compared too.
std::vector<std::string> LinesOf(const RecordedPage& page)
{
    std::vector<std::string> lines;
    for (const RecordedLine& line : page.lines)
        lines.push_back(std::to_string(line.line.x1()) + ' ' + std::to_string(line.line.y1()) + ' ' +
                        std::to_string(line.line.x2()) + ' ' + std::to_string(line.line.y2()));
    return lines;
}

class BlockBracketTest : public ListingTest {
protected:
    BlockBracketTest() { options.Blocks = 1; }

    // One page of these lines, its brackets started as the unit page starts them: carried
    // when the page's saved state was restored, cleared when no level is open.
    const RecordedPage& Page(std::int16_t p, const std::vector<std::string>& lines, bool restored = true)
    {
        return DrawPage(
            [&](TListingContext& context, TPageInfo&, TSpecialCanvas& SCanvas) {
                UseLetterGeometry(context.State);
                KeywordWalk walk(context);
                walk.UseCanvas(&SCanvas, true);
                walk.StartBody(kBodyTop);
                // Carrying comes before clearing. The clear that follows does nothing while a
                // level is still open, so carried brackets survive it.
                if (restored) CarryBrackets(context);
                ClearBrackets(context);
                walk.Lines(lines);
                // Runs after the last line, when the brackets still open are known, and draws
                // those down to the end of the rows used.
                BracketPageEnd(context, SCanvas, true);
            },
            p);
    }
};

TEST_F(BlockBracketTest, nested_blocks_get_ticks_and_vertical_lines_inside_one_another)
{
    const RecordedPage& page =
        Page(1, {"implementation", "procedure p;", "begin", "if a then begin", "b;", "end;", "end;"}, false);
    // A bracket at level n stands at 225 + 45 × n − 33, so 237 and 282 here, and its ticks are 22
    // long. The opening tick is drawn at once; the vertical line and the closing tick follow when
    // the block ends, so the inner bracket is complete before the outer one.
    EXPECT_EQ(LinesOf(page), (std::vector<std::string>{
                                 "237 550 259 550",  // begin at 270: its tick a quarter step before the text
                                 "282 600 304 600",  // the nested begin at 315
                                 "282 600 282 700", "282 700 304 700",
                                 "237 550 237 750", "237 750 259 750",
                             }));
    for (const RecordedLine& line : page.lines) EXPECT_EQ(line.width, 1);
    EXPECT_EQ(listing.Unit.BracketCount, 0);
}

TEST_F(BlockBracketTest, open_block_runs_to_the_page_bottom_and_continues_on_the_next_pages)
{
    Page(3, {"implementation", "procedure p;", "begin", "if a then begin", "b;"}, false);
    // With no end on this page both blocks get a vertical line down to 675 but no closing tick.
    EXPECT_EQ(LinesOf(DrawnPages().back()), (std::vector<std::string>{
                                                 "237 550 259 550", "282 600 304 600",
                                                 "237 550 237 675", "282 600 282 675",
                                             }));
    Page(4, {"c;", "end;", "d;"});
    // Rows are 50 apart and a tick lies in the middle of its row. The end in the second row gives
    // 375 + 50 + 25 = 450, and three rows bring the outer line down to 525.
    EXPECT_EQ(LinesOf(DrawnPages().back()), (std::vector<std::string>{
                                                 // the inner block closes at its end line's column
                                                 "282 375 282 450", "282 450 304 450",
                                                 // the outer one runs on at 225 + 1 × 45 − 33
                                                 "237 375 237 525",
                                             }));
    Page(5, {"end;"});
    // The end stands in the first row, so the line is only half a row long, from 375 to 400.
    EXPECT_EQ(LinesOf(DrawnPages().back()), (std::vector<std::string>{"237 375 237 400", "237 400 259 400"}));
    EXPECT_EQ(listing.Unit.BracketCount, 0);
}

TEST_F(BlockBracketTest, end_else_begin_opens_and_closes_a_bracket_on_its_own_row)
{
    const RecordedPage& page = Page(
        1, {"implementation", "procedure p;", "begin", "if a then begin", "b;", "end else begin", "c;", "end;", "end;"}, false);
    // On the row at 700 the new bracket opens first, and the end then closes the latest open one.
    // That gives a vertical line without length, from 700 to 700. The bracket opened at 600 stays
    // open and is closed by the end at 800.
    EXPECT_EQ(LinesOf(page), (std::vector<std::string>{
                                 "237 550 259 550", "282 600 304 600",
                                 "282 700 304 700", "282 700 282 700", "282 700 304 700",
                                 "282 600 282 800", "282 800 304 800",
                                 "237 550 237 850", "237 850 259 850",
                             }));
}

struct SilentCase {
    const char* label;
    std::int16_t blocks;
    std::vector<std::string> lines;
};

void PrintTo(const SilentCase& row, std::ostream* out) { *out << row.label; }

class SilentBracketCases : public BlockBracketTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentBracketCases, draw_no_bracket)
{
    options.Blocks = GetParam().blocks;
    EXPECT_TRUE(Page(1, GetParam().lines, false).lines.empty());
    // The count stays at zero even after ends without a begin; it does not go negative.
    EXPECT_EQ(listing.Unit.BracketCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BlockDiagram, SilentBracketCases,
    ::testing::Values(
        SilentCase{"block_diagram_off", 0, {"implementation", "procedure p;", "begin", "try", "except", "end;", "end;"}},
        SilentCase{"object_type_opens_nothing_and_its_end_closes_nothing", 1, {"type", "TPlain = object", "x : integer;", "end;"}},
        SilentCase{"ends_before_any_begin", 1, {"end;", "end", "until x;", "end;"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Brackets deeper than the table are counted but neither kept nor drawn, so every close still
// meets its own open, on the page of the open and on a later one.
TEST_F(BlockBracketTest, brackets_beyond_sixteen_are_counted_so_the_closes_pair_up)
{
    std::vector<std::string> opens{"implementation", "procedure p;"};
    // Four more than the sixteen brackets that are kept, so opens and closes beyond the table are
    // both met.
    for (int i = 0; i < 20; ++i) opens.push_back("begin");
    const std::vector<std::string> opened = LinesOf(Page(1, opens, false));
    ASSERT_EQ(opened.size(), 32u);  // 16 ticks, then 16 lines to the page bottom
    for (int i = 1; i <= 16; ++i) {
        // Bracket 1 stands at 237 and bracket 16 at 225 + 720 − 33 = 912.
        const std::string x = std::to_string(225 + 45 * i - 33);
        EXPECT_TRUE(opened[static_cast<std::size_t>(i - 1)].starts_with(x + ' ')) << "bracket " << i;
    }
    // The count includes the four brackets that were not drawn.
    EXPECT_EQ(listing.Unit.BracketCount, 20);

    const std::vector<std::string> closed = LinesOf(Page(2, std::vector<std::string>(20, "end;")));
    ASSERT_EQ(closed.size(), 32u);  // the four deepest ends close what was never drawn
    for (int i = 16; i >= 1; --i) {
        const std::string x = std::to_string(225 + 45 * i - 33);
        // Each close adds a vertical line and a tick, hence the step of two. Bracket 16 closes
        // first and is at index 0, bracket 1 is at index 30.
        const std::string& vertical = closed[static_cast<std::size_t>(2 * (16 - i))];
        EXPECT_TRUE(vertical.starts_with(x + ' ' + std::to_string(kBodyTop) + ' ' + x + ' ')) << vertical;
    }
    EXPECT_EQ(listing.Unit.BracketCount, 0);
    EXPECT_EQ(listing.Unit.NestLevel, 0);
}

TEST_F(BlockBracketTest, clearing_forgets_the_brackets_only_when_no_level_is_open)
{
    listing.Unit.BracketCount = 3;
    // Index 2 is the third entry, the last one that a count of 3 covers.
    listing.Unit.BlockBracketTable[2] = {282, 600};
    listing.Unit.NestLevel = 1;
    ClearBrackets(listing);
    EXPECT_EQ(listing.Unit.BracketCount, 3);
    listing.Unit.NestLevel = 0;
    ClearBrackets(listing);
    EXPECT_EQ(listing.Unit.BracketCount, 0);
    EXPECT_EQ(listing.Unit.BlockBracketTable[2].x, 0);
    EXPECT_EQ(listing.Unit.BlockBracketTable[2].y, 0);
}

} // namespace
