/*
 * Draws project source listings through PrintPreview1PrintPage and checks the recorded texts and
 * lines. The first fixture holds 700 lines and tests paging: which source line each page starts
 * at, and whether the order of asking matters. The second sets its own lines in each test and
 * checks where words, rows and rules stand. Positions are in units of a 2550 by 3300 sheet, mostly
 * with margins of 225. Start lines belong to a run, so tests that change the options begin a new
 * run before drawing again.
 */
#include "listing_fixture.h"

#include "listing/project_source_page.h"

#include "preview/special_canvas.h"
#include "source/text_helpers.h"

namespace {

class ProjectSourcePageTest : public ListingTest {
protected:
    ProjectSourcePageTest()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 700; ++i)
            lines.push_back(i % 9 == 4 ? std::string(40, 'w') + " uses forms , sysutils , classes , dialogs , stdctrls ;"
                                       : "  line " + std::to_string(i) + " := value ;");
        SetLines(model.ProjectSourceLines, lines);
    }
    ListingPageRoutine page = PrintPreview1PrintPage;
};

TEST_F(ProjectSourcePageTest, page_asked_for_first_is_the_page_drawn_in_order)
{
    for (std::int16_t p = 1; p <= 7; ++p) DrawPage(page, p);
    const std::string inOrder = DescribePage(DrawnPages().back());
    // Drawing page 7 also records where page 8 starts, though page 8 is never drawn.
    const std::int32_t nextInOrder = Info().StartLine[8];

    // A new run knows no start lines beyond page 1, so page 7 can be drawn only after pages 1 to 6
    // have been measured. Its texts, and the start of page 8, must come out as before.
    info = BeginRun();
    const std::string direct = DescribePage(DrawPage(page, 7));
    EXPECT_EQ(direct, inOrder);
    EXPECT_EQ(Info().MaxLaidOut, 8);
    EXPECT_EQ(Info().StartLine[8], nextInOrder);
    EXPECT_EQ(Info().DrawPass, 1);
}

TEST_F(ProjectSourcePageTest, last_page_ends_at_the_line_count)
{
    const int pages = DrawAllPages(page);
    EXPECT_TRUE(Info().LastPage);
    // The entry after the last page holds the line the listing stopped at, here the count of
    // lines.
    EXPECT_EQ(Info().StartLine[static_cast<std::size_t>(pages + 1)], 700);
}

TEST_F(ProjectSourcePageTest, empty_project_gives_one_page_with_header_and_footer)
{
    model.ProjectSourceLines.Clear();
    EXPECT_EQ(DrawAllPages(page), 1);
    const RecordedPage& drawn = DrawnPages().back();
    // An assertion, since the texts are indexed next: two from the header and one from the footer.
    ASSERT_EQ(drawn.texts.size(), 3u);
    EXPECT_EQ(drawn.texts[0].text, "c:\\projects\\ledger.dpr");
    EXPECT_EQ(drawn.texts[1].text, "1 January 2027");
    EXPECT_EQ(drawn.texts[2].text, "Project Listing");
}

} // namespace

namespace {

std::string Words(const std::string& piece, int times)
{
    std::string text;
    // The blank goes before every piece but the first, so the result has none at its end: three
    // times "x" gives "x x x".
    for (int i = 0; i < times; ++i) text += (i ? " " : "") + piece;
    return text;
}

// One project line drawn alone on a page, checked against how its words must stand.
class ProjectSourceLineTest : public ListingTest {
protected:
    std::int16_t Width(const std::string& text) { return Width(text, baseFont); }
    static std::int16_t Width(const std::string& text, const TFont& font)
    {
        // Measured on a fresh canvas with the font set here, so a font left over from a drawn page
        // has no influence.
        TSpecialCanvas canvas("Pagination");
        canvas.BeginPaginating();
        canvas.SetFont(font);
        return canvas.TextWidth(text);
    }
    static std::int16_t Height(const TFont& font)
    {
        TSpecialCanvas canvas("Pagination");
        canvas.BeginPaginating();
        canvas.SetFont(font);
        return canvas.TextHeight("X");
    }

    // The body runs of page 1: everything but the header's two texts and the footer's one.
    std::vector<RecordedText> BodyRuns()
    {
        const RecordedPage& page = DrawPage(PrintPreview1PrintPage, 1);
        // Needs a page with its header and footer: with fewer than three texts the range would run
        // backwards.
        return {page.texts.begin() + 2, page.texts.end() - 1};
    }
};

// A piece of a word cut over rows ends without a blank and fills its row: the next piece
// begins the next row.
TEST_F(ProjectSourceLineTest, rows_break_before_the_word_that_would_cross_the_edge_and_a_wider_word_is_cut)
{
    struct Row {
        const char* label;
        std::string line;
        std::size_t rows;
    };
    // The row counts follow from a text area 2100 units wide. A word wider than that starts a row
    // of its own: "begin" stands alone, the 120 letters fill the second row and run into the
    // third, and "end" follows them there.
    const Row cases[] = {
        {"a, an empty word and b", "a  b", 1},
        {"words that overrun the right edge", Words("procedure", 25), 4},
        {"one word wider than the text area", "begin " + std::string(120, 'w') + " end", 3},
        {"90 characters without a blank", std::string(90, 'q'), 2},
        {"two words with 100 blanks between", "a" + std::string(100, ' ') + "b", 2},
        {"128 one-letter words", Words("x", 128), 4},
        {"leading control characters and trailing blanks go", "\t  uses forms;   ", 1},
    };
    const std::int16_t left = 225, right = 2550 - 225, lineHeight = 48;
    for (const Row& row : cases) {
        SCOPED_TRACE(row.label);
        SetLines(model.ProjectSourceLines, {row.line});
        const std::vector<RecordedText> runs = BodyRuns();
        ASSERT_FALSE(runs.empty());
        std::string joined;
        // The first row is counted here, as the loop adds one only when a later run stands at a
        // new height.
        std::size_t rows = 1;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const RecordedText& run = runs[k];
            joined += run.text;
            // Trimmed, because the blank that a word carries at its end may hang over the edge.
            EXPECT_LE(run.topLeft.x() + Width(TrimText(run.text)), right) << "a word crosses the edge";
            // Every whole word is recorded with a blank after it, even the last of the line, so a
            // run without one is a piece of a cut word.
            if (run.text.back() != ' ') {
                ASSERT_LT(k + 1, runs.size()) << "a cut piece is followed by the rest of its word";
                // Adding the first character of the next piece must overrun the edge; otherwise
                // the cut came too early.
                EXPECT_GT(run.topLeft.x() + Width(run.text + runs[k + 1].text.substr(0, 1)), right)
                    << "a piece cut although one more character fitted";
            }
            if (k == 0 || run.topLeft.y() != runs[k - 1].topLeft.y()) {
                EXPECT_EQ(run.topLeft.x(), left);
                if (k == 0) continue;
                ++rows;
                EXPECT_EQ(run.topLeft.y(), runs[k - 1].topLeft.y() + lineHeight);
                // The word that opens a row must not have fitted behind the last word of the row
                // before. It is measured with its blank, so a word that would fit only without
                // that blank may still move down.
                EXPECT_GT(runs[k - 1].topLeft.x() + Width(runs[k - 1].text) + Width(run.text), right)
                    << "the row broke although \"" << run.text << "\" fitted";
            } else {
                // Within a row each run starts exactly where the one before it ends, trailing
                // blank included.
                EXPECT_EQ(run.topLeft.x(), runs[k - 1].topLeft.x() + Width(runs[k - 1].text));
            }
        }
        // Drops the blank after the last word: the runs of "a  b" join to "a  b ", with the double
        // blank kept.
        joined.pop_back();
        EXPECT_EQ(joined, TrimText(row.line));
        EXPECT_EQ(rows, row.rows);
    }
}

TEST_F(ProjectSourceLineTest, footer_switch_moves_only_the_footer_rule)
{
    // More lines than one page holds, so a change in the height of the body would show in the
    // number of texts.
    std::vector<std::string> lines(300, "x := x + 1;");
    SetLines(model.ProjectSourceLines, lines);
    std::vector<std::pair<std::size_t, int>> pages;   // texts on page 1 and the footer rule's y
    for (const std::int16_t footer : {0, 1}) {
        options.Footer = footer;
        info = BeginRun();
        const RecordedPage& page = DrawPage(PrintPreview1PrintPage, 1);
        // The footer rule is the last line recorded on the page, hence back().
        pages.emplace_back(page.texts.size(), page.lines.back().line.y1());
    }
    EXPECT_EQ(pages[0].first, pages[1].first);
    EXPECT_EQ(pages[0].second, 3300 - 225);
    // With the switch on, the rule rises by one line height, from 3075 to 3027, while the texts on
    // the page stay the same in number.
    EXPECT_EQ(pages[1].second, 3300 - 225 - 48);
}

TEST_F(ProjectSourceLineTest, spacing_and_border_outside_their_choices_lay_out_like_the_first_choice)
{
    std::vector<std::string> lines(120, "Application.Run;");
    SetLines(model.ProjectSourceLines, lines);
    // The return type is deduced without the reference, so each call gives a copy of the page that
    // can be compared with later ones.
    const auto firstPage = [&](std::int16_t space, std::int16_t border) {
        options.Space = space;
        options.Border = border;
        // Without this reset, the height left by the page before would hide a Space value that
        // sets none.
        listing.State.LineHeight = 0;   // as at program start
        info = BeginRun();
        return DrawPage(PrintPreview1PrintPage, 1);
    };
    const RecordedPage single = firstPage(0, 0);
    const RecordedPage invalidSpace = firstPage(7, 0);
    EXPECT_EQ(DescribePage(invalidSpace), DescribePage(single)) << "no line height of 0: rows do not pile up";
    const RecordedPage noRules = firstPage(0, 9);
    EXPECT_TRUE(noRules.lines.empty());
    ASSERT_EQ(noRules.texts.size(), single.texts.size());
    // The last text, the footer's, is left out of the comparison.
    for (std::size_t k = 0; k + 1 < single.texts.size(); ++k)
        EXPECT_EQ(noRules.texts[k].topLeft, single.texts[k].topLeft);
    const RecordedPage doubled = firstPage(2, 0);
    // Texts 0 and 1 are the header's, and each source line is a single word, so texts 2 and 3 are
    // two neighbouring rows: 96 units apart at double spacing.
    EXPECT_EQ(doubled.texts[3].topLeft.y() - doubled.texts[2].topLeft.y(), 2 * 48);
}

TEST_F(ProjectSourceLineTest, a_page_where_no_line_fits_still_takes_one_line)
{
    baseFont.SetSize(72);
    options.Space = 2;
    options.Top = 4;
    options.Bottom = 3;
    SetLines(model.ProjectSourceLines, {"program", "uses", "begin", "run", "end."});
    // If a page took no line when none fits, the next would start at the same line and the listing
    // would never end. One line a page makes five pages.
    EXPECT_EQ(DrawAllPages(PrintPreview1PrintPage), 5);
    for (std::size_t p = 0; p < 5; ++p) {
        const RecordedPage& page = DrawnPages()[p];
        ASSERT_EQ(page.texts.size(), 4u) << "header, one line, footer";
        // The blank is the one recorded after every word.
        EXPECT_EQ(page.texts[2].text, model.ProjectSourceLines[p] + " ");
    }
    EXPECT_TRUE(Info().LastPage);
}

// With a huge font no row fits below the header: every page takes one row, the next page the
// next row of the same line, and no row wraps round to a place above the sheet.
TEST_F(ProjectSourceLineTest, rows_too_big_for_any_page_go_on_one_a_page_without_wrapping_round)
{
    baseFont.SetSize(400);
    options.Space = 2;
    SetLines(model.ProjectSourceLines, {"first a b c d e f g h i j k", "second", "third"});
    const int pages = DrawAllPages(PrintPreview1PrintPage);
    EXPECT_TRUE(Info().LastPage);
    std::string joined;
    for (const RecordedPage& page : DrawnPages()) {
        ASSERT_EQ(page.texts.size(), 4u) << "header, one row, footer";
        joined += page.texts[2].text;
        for (const RecordedText& run : page.texts) EXPECT_GE(run.topLeft.y(), 0) << run.text;
    }
    // Only the end of a word carries a blank, so the pieces of cut words join without a gap and
    // the text comes back whole, with one blank at the end of each source line.
    EXPECT_EQ(joined, "first a b c d e f g h i j k second third ");
    // There are 14 words: 12 in the first line and one in each of the others. More than 14 pages
    // therefore means that at least one word was cut.
    EXPECT_GT(pages, 14) << "words of 400 points are cut over rows";
}

TEST_F(ProjectSourceLineTest, text_at_margins_of_0_stays_inside_the_printable_area)
{
    options.Top = options.Bottom = options.Right = 5;   // the settings' defaults: no margin
    options.Left = 5;
    SetLines(model.ProjectSourceLines, std::vector<std::string>(200, "Application.Run;"));
    for (const std::int16_t border : {0, 2}) {
        SCOPED_TRACE(border);
        options.Border = border;
        info = BeginRun();
        const RecordedPage& page = DrawPage(PrintPreview1PrintPage, 1);
        for (std::size_t k = 0; k < page.texts.size(); ++k) {
            const RecordedText& text = page.texts[k];
            // The first two texts and the last are header and footer, set in headerFont; measuring
            // them in baseFont would give wrong extents.
            const TFont& font = k < 2 || k + 1 == page.texts.size() ? headerFont : baseFont;
            EXPECT_GE(text.topLeft.x(), 75) << text.text;
            EXPECT_GE(text.topLeft.y(), 75) << text.text;
            EXPECT_LE(text.topLeft.x() + Width(text.text, font), 2550 - 75) << text.text;
            EXPECT_LE(text.topLeft.y() + Height(font), 3300 - 75) << text.text;
        }
        EXPECT_EQ(page.texts.back().text, "Project Listing");
    }
    // This is the page drawn last, with Border 2; its lines must keep to the same 75-unit edge as
    // the texts.
    const RecordedPage& page = DrawnPages().back();
    for (const RecordedLine& line : page.lines) {
        EXPECT_GE(line.line.x1(), 75);
        EXPECT_LE(line.line.x2(), 2550 - 75);
        EXPECT_LE(line.line.y1(), 3300 - 75);
    }
}

} // namespace
