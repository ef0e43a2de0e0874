// The layout check over the word boxes of pdftotext: what it reads from the tool's output,
// which boxes it takes for a fault, and a real PDF with words drawn over each other.
#include "word_boxes.h"

#include "support/file_contents.h"
#include "support/pdf_text.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reduces a page to its words in reading order of the vector, so that one comparison checks count,
// order and decoding together.
std::vector<std::string> Texts(const PageBoxes& page)
{
    std::vector<std::string> texts;
    for (const WordBox& word : page.words) texts.push_back(word.text);
    return texts;
}

TEST(WordBoxes, pages_and_words_are_read_as_pdftotext_writes_them)
{
    // FIXTURE_DIR has to be a string literal, since it is joined to the file name at compile time.
    const std::vector<PageBoxes> pages = ParseWordBoxes(ReadFileBytes(FIXTURE_DIR "/two_pages.html"));
    // Stops the test here on a wrong count, because the lines below index both pages.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_DOUBLE_EQ(pages[0].width, 612.0);
    EXPECT_DOUBLE_EQ(pages[0].height, 792.0);
    // Entities are decoded; the word whose box has no number is left out.
    EXPECT_EQ(Texts(pages[0]), (std::vector<std::string>{"unit", "Größe;", "'{&<x>\"'"}));
    // The second word, "Größe;", has four different edges, so a mix-up between the attributes
    // would show.
    const WordBox& second = pages[0].words[1];
    EXPECT_DOUBLE_EQ(second.xMin, 96.01);
    EXPECT_DOUBLE_EQ(second.yMin, 40.18);
    EXPECT_DOUBLE_EQ(second.xMax, 144.02);
    EXPECT_DOUBLE_EQ(second.yMax, 51.51);
    EXPECT_EQ(pages[1].number, 2);
    // Differs from the 612 of the first page, which shows that each page keeps its own size.
    EXPECT_DOUBLE_EQ(pages[1].width, 216.0);
    EXPECT_EQ(Texts(pages[1]), std::vector<std::string>{"Привет"});
    // Rows that share an edge, as the first page's do, are no fault.
    EXPECT_TRUE(FindLayoutFaults(pages).empty());
}

TEST(WordBoxes, text_that_is_no_bbox_output_gives_no_pages_and_cut_output_keeps_what_is_whole)
{
    // Covers empty text, text without tags, tags cut before their closing bracket, and a whole
    // word that has no page to belong to.
    for (const char* text : {"", "no tags at all", "<page width=\"10\" height=\"10\"", "<pag",
                             "<word xMin=\"1\" yMin=\"1\" xMax=\"2\" yMax=\"2\">before a page</word>"})
        EXPECT_TRUE(ParseWordBoxes(text).empty()) << text;
    // The page is never closed and still counts. Its second word has a complete box but no closing
    // tag, so only the first word is kept.
    const auto cut = ParseWordBoxes("<page width=\"100\" height=\"50\">"
                                    "<word xMin=\"1\" yMin=\"1\" xMax=\"9\" yMax=\"9\">whole</word>"
                                    "<word xMin=\"10\" yMin=\"1\" xMax=\"20\" yMax=\"9\">cut");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(Texts(cut[0]), std::vector<std::string>{"whole"});
}

// Page 1, 200 wide and 300 high; the expected messages below repeat these numbers.
PageBoxes Page(std::vector<WordBox> words) { return {1, 200, 300, std::move(words)}; }

TEST(WordBoxes, words_that_share_more_than_half_a_point_both_ways_or_leave_the_sheet_are_faults)
{
    // Boxes are given as text, xMin, yMin, xMax, yMax. Against this one, a word starting at x 29.6
    // shares 0.4 pt of width and passes, while one starting at 25 shares 5 pt and is a fault. The
    // same limit holds for height and for the edges of the sheet: 200.4 passes on a width of 200,
    // and 201 does not.
    const WordBox left{"left", 10, 10, 30, 20};
    const struct {
        const char* what;
        WordBox other;
        // Full descriptions in order; an empty list means the pair must pass. In an overlap the
        // word that starts higher comes first, so "above" at y 5 precedes "left" at y 10 although
        // it stands second on the page.
        std::vector<std::string> faults;
    } cases[] = {
        {"the next word on the row shares an edge", {"next", 30, 10, 50, 20}, {}},
        {"the next word reaches 0.4 pt into it", {"next", 29.6, 10, 50, 20}, {}},
        {"the next word is drawn over its end",
         {"next", 25, 10, 50, 20},
         {"page 1: overlap \"left\" [10.0 10.0 30.0 20.0] and \"next\" [25.0 10.0 50.0 20.0]"}},
        {"the row below touches it", {"below", 10, 19.6, 30, 29.6}, {}},
        {"the row below is drawn into it",
         {"below", 20, 17, 40, 27},
         {"page 1: overlap \"left\" [10.0 10.0 30.0 20.0] and \"below\" [20.0 17.0 40.0 27.0]"}},
        {"a word above is drawn into it, found from the word above",
         {"above", 0, 5, 12, 15},
         {"page 1: overlap \"above\" [0.0 5.0 12.0 15.0] and \"left\" [10.0 10.0 30.0 20.0]"}},
        {"a word lies 0.4 pt past the right edge", {"edge", 180, 40, 200.4, 50}, {}},
        {"a word runs past the right edge",
         {"edge", 180, 40, 201, 50},
         {"page 1: off the sheet (200.0 x 300.0) \"edge\" [180.0 40.0 201.0 50.0]"}},
        {"a row number stands left of the sheet",
         {"1:", -6, 40, 4, 50},
         {"page 1: off the sheet (200.0 x 300.0) \"1:\" [-6.0 40.0 4.0 50.0]"}},
        {"a row runs under the foot of the sheet",
         {"foot", 10, 295, 30, 305},
         {"page 1: off the sheet (200.0 x 300.0) \"foot\" [10.0 295.0 30.0 305.0]"}},
        {"a word starts above the sheet",
         {"top", 60, -2, 80, 8},
         {"page 1: off the sheet (200.0 x 300.0) \"top\" [60.0 -2.0 80.0 8.0]"}},
    };
    for (const auto& test : cases) {
        // Names the row in a failure message, as the rows share the same check.
        SCOPED_TRACE(test.what);
        const std::vector<PageBoxes> pages{Page({left, test.other})};
        std::vector<std::string> faults;
        for (const LayoutFault& fault : FindLayoutFaults(pages)) faults.push_back(DescribeFault(fault, pages));
        EXPECT_EQ(faults, test.faults);
    }
}

TEST(WordBoxes, a_word_over_several_others_is_reported_with_each_on_its_own_page)
{
    // Its top at 10 lies above the 12 of the other two, so it comes first in both faults although
    // it stands between them in the list.
    const WordBox wide{"wide", 10, 10, 100, 20};
    // The clean first page makes the expected page number 2 rather than 1. On the second page
    // "one" ends at x 30 and "two" starts at 60, so they do not meet each other and two faults are
    // expected, not three.
    const std::vector<PageBoxes> pages{Page({{"clear", 10, 40, 30, 50}}),
                                       {2, 200, 300, {{"one", 10, 12, 30, 22}, wide, {"two", 60, 12, 90, 22}}}};
    const std::vector<LayoutFault> faults = FindLayoutFaults(pages);
    ASSERT_EQ(faults.size(), 2u);
    for (const LayoutFault& fault : faults) {
        EXPECT_EQ(fault.kind, LayoutFault::kOverlap);
        EXPECT_EQ(fault.page, 2);
        EXPECT_EQ(fault.first.text, "wide");
    }
    EXPECT_EQ(faults[0].second.text, "one");
    EXPECT_EQ(faults[1].second.text, "two");
}

// Through pdftotext: a page with two words drawn over each other and a word clear of both.
TEST(WordBoxes, a_printed_pdf_reports_the_words_drawn_over_each_other)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("overprint.pdf");
    {
        // Painter and writer live in an inner block, so the painter ends and the writer finishes
        // the file before pdftotext opens it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // At 72 dots an inch one drawing unit is one point, the unit of the word boxes.
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.setFont(QFont("Liberation Mono", 12));
        painter.drawText(100, 100, "Hello");
        // Five letters of this font at 12 pt take about 36 pt, so "Hello" runs from 100 to 136 and
        // "World" starts 16 pt before its end.
        painter.drawText(120, 100, "World");
        painter.drawText(100, 200, "Clear");
    }
    const std::vector<std::string> faults = PdfLayoutFaults(pdf);
    ASSERT_EQ(faults.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    // The coordinates are left out, as they depend on the font's metrics.
    EXPECT_EQ(faults[0].rfind("page 1: overlap \"Hello\" [", 0), 0u) << faults[0];
    EXPECT_NE(faults[0].find("and \"World\" ["), std::string::npos) << faults[0];
    // A file that does not exist takes the path of a failed tool run and must not look like a PDF
    // without faults.
    EXPECT_EQ(PdfLayoutFaults(dir.filePath("missing.pdf")),
              std::vector<std::string>{"no page read from " + dir.filePath("missing.pdf").toStdString()});
}

} // namespace
