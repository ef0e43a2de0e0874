/*
 * Checks that TSpecialCanvas measures text the same way in its measure, print and display modes,
 * so that line breaks found in one hold in the others. The tests lay out the same text through
 * canvases begun in different modes and compare the positions, using recording devices for the
 * printer and the screen. All sizes are in printer units, which makes the installed printer shared
 * state: it must be in place before a canvas is created. Other tests cover unit conversion, width
 * limits, the passing on of font and pen changes, and the pixels of a displayed page.
 */
#include "preview/preview_exceptions.h"
#include "preview/special_canvas.h"

#include "recording_printer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// Installs a recording printer for one test.
class SurfaceTest : public ::testing::Test {
protected:
    // Set up when the fixture is constructed, before the test body. The device belongs to the
    // program's printer, so a test that installs another one must not rely on this reference
    // afterwards.
    RecordingPrintDevice& printer = UseRecordingPrinter();
};

// Lays a paragraph out in the printable width with a font change every few words: the
// line breaks depend on every measurement being the printer's.
struct PlacedWord {
    std::int16_t x, y;
    std::string text;
    // Compares position and text together, so whole layouts can be checked against each other with
    // a single EXPECT_EQ.
    bool operator==(const PlacedWord&) const = default;
};

std::vector<PlacedWord> LayOutParagraph(TSpecialCanvas& canvas)
{
    std::vector<PlacedWord> placed;
    // One inch of margin: on a Letter sheet at 300 dpi the text runs from 300 to 2550 - 300 =
    // 2250.
    const std::int16_t left = canvas.InchesToDeviceX(1.0f);
    const std::int16_t right = static_cast<std::int16_t>(canvas.PageWidth - left);
    std::int16_t x = left, y = canvas.InchesToDeviceY(1.0f);
    canvas.Font.SetName("Times New Roman");
    canvas.Font.SetSize(11);
    for (int i = 0; i < 120; ++i) {
        // Bold is tested first, so word 35, a multiple of both 5 and 7, is bold. Word 7 is italic.
        canvas.Font.SetStyle(i % 5 == 0 ? fsBold : i % 7 == 0 ? fsItalic : 0);
        // Varies the length of the words: i = 1 gives 37, i = 3 gives 111, and i = 28 gives 1036 %
        // 1000 = 36.
        const std::string word = std::string("word") + std::to_string(i * 37 % 1000) + " ";
        const std::int16_t width = canvas.TextWidth(word);
        // The sum is an int, so it cannot overflow 16 bits before the comparison. A word that ends
        // exactly at the right margin stays on its line.
        if (x + width > right) {
            x = left;
            y = static_cast<std::int16_t>(y + canvas.TextHeight(word));
        }
        canvas.TextOut(x, y, word);
        placed.push_back({x, y, word});
        x = static_cast<std::int16_t>(x + width);
    }
    return placed;
}

// The text drawn on a page, joined per line (top coordinate), with each line's first x.
std::map<int, std::pair<int, std::string>> LinesOf(const RecordedPage& page)
{
    // Print mode writes whole words and preview writes single characters, so the raw runs cannot
    // be compared. Joining them by top coordinate, in drawing order, gives both the same form.
    std::map<int, std::pair<int, std::string>> lines;
    for (const RecordedText& run : page.texts) {
        auto [it, fresh] = lines.try_emplace(run.topLeft.y(), run.topLeft.x(), std::string());
        // Keeps the leftmost start, whichever run of the line was drawn first.
        it->second.first = std::min(it->second.first, run.topLeft.x());
        it->second.second += run.text;
    }
    return lines;
}

TEST_F(SurfaceTest, inches_become_printer_units_rounded_half_to_even)
{
    struct Case { int pixelsPerInch; float inches; std::int16_t units; };
    // Binary fractions make true ties: 75 x 0.5 = 37.5 goes up to 38, but 90 x 0.25 = 22.5 goes
    // down to 22, and 67.5 goes to 68. Rounding halves up would give 23 for the second.
    for (const Case& c : {Case{300, 1.25f, 375}, Case{75, 0.5f, 38}, Case{90, 0.25f, 22}, Case{90, 0.75f, 68}}) {
        // The printer is replaced before the canvas is created, so the canvas works with this
        // case's resolution.
        UseRecordingPrinter(RecordingPrintDevice::Letter(c.pixelsPerInch));
        TSpecialCanvas canvas("Paginate");
        EXPECT_EQ(canvas.InchesToDeviceX(c.inches), c.units) << c.inches << " in at " << c.pixelsPerInch;
        EXPECT_EQ(canvas.InchesToDeviceY(c.inches), c.units) << c.inches << " in at " << c.pixelsPerInch;
    }
}

TEST_F(SurfaceTest, metrics_count_from_the_sheet_corner)
{
    TSpecialCanvas canvas("Print");
    // Letter is 8.5 by 11 inches, so 2550 by 3300 units at 300 dpi. Margins of 75 units on both
    // sides leave 2400 by 3150 to print on, and the right and bottom limits include the first
    // margin.
    EXPECT_EQ(canvas.PageWidth, 2550);
    EXPECT_EQ(canvas.PageHeight, 3300);
    EXPECT_EQ(canvas.OffsetLeft, 75);
    EXPECT_EQ(canvas.PrintRight, 75 + 2400);
    EXPECT_EQ(canvas.PrintBottom, 75 + 3150);
}

TEST_F(SurfaceTest, preview_print_and_measure_only_break_the_same_lines_at_the_same_places)
{
    std::vector<PlacedWord> measured, printed, previewed;
    {
        TSpecialCanvas canvas("Paginate");
        canvas.BeginPaginating();
        measured = LayOutParagraph(canvas);
    }
    Printer().BeginDoc();
    {
        TSpecialCanvas canvas("Print");
        canvas.BeginPrinting();
        canvas.InitPageMetrics();
        // Moves the origin from the corner of the printable area to the corner of the sheet.
        // Without it the printed text would lie 75 units away from the same coordinates in the
        // preview.
        Printer().SetWindowOrg(canvas.OffsetLeft, canvas.OffsetTop);
        printed = LayOutParagraph(canvas);
    }
    Printer().EndDoc();
    // The page has the size of the printer's sheet in units, so recorded positions compare
    // directly. Its 96 dpi differs from the printer's 300, so a width measured on the screen would
    // change the layout.
    RecordingPaintDevice screen(QSize(2550, 3300), 96, 96);
    {
        QPainter painter(&screen);
        TCanvas display(&screen);
        display.SetPainter(&painter);
        TSpecialCanvas canvas("Display Page");
        canvas.BeginDisplay(display);
        previewed = LayOutParagraph(canvas);
    }
    EXPECT_EQ(measured, printed);
    EXPECT_EQ(previewed, printed);
    EXPECT_GT(printed.back().y, printed.front().y) << "the paragraph wraps";

    const auto& jobs = printer.Jobs();
    const RecordedPage& printedPage = jobs.at(0).pages.at(0);
    const auto printedLines = LinesOf(printedPage);
    const auto previewLines = LinesOf(screen.Pages().at(0));
    EXPECT_EQ(printedPage.texts.size(), printed.size()) << "print mode writes each text whole";
    EXPECT_EQ(previewLines, printedLines) << "preview writes the same lines, character by character";
}

TEST_F(SurfaceTest, measure_only_draws_nothing)
{
    RecordingPaintDevice screen(QSize(2550, 3300), 96, 96);
    // A job is open so that anything drawn by mistake would be recorded on its page.
    Printer().BeginDoc();
    {
        TSpecialCanvas canvas("Paginate");
        canvas.BeginPaginating();
        canvas.TextOut(100, 100, "invisible");
        canvas.MoveTo(0, 0);
        canvas.LineTo(500, 500);
        EXPECT_GT(canvas.TextWidth("invisible"), 0);
    }
    Printer().EndDoc();
    const auto& jobs = printer.Jobs();
    const RecordedPage& page = jobs.at(0).pages.at(0);
    EXPECT_TRUE(page.texts.empty());
    EXPECT_TRUE(page.lines.empty());
}

TEST_F(SurfaceTest, preview_places_each_character_at_the_printers_advance)
{
    RecordingPaintDevice screen(QSize(2550, 3300), 96, 96);
    QPainter painter(&screen);
    TCanvas display(&screen);
    display.SetPainter(&painter);
    TSpecialCanvas canvas("Display Page");
    canvas.BeginDisplay(display);
    TFont font;
    font.SetName("Arial");
    font.SetSize(20);
    canvas.SetFont(font);
    // A negative height counts the characters alone, a positive one the whole cell. 20 points at
    // 300 dpi are 83.3 units, so the printer font has -83 and the display font 83.
    EXPECT_EQ(display.Font.Height(), -Printer().Canvas().Font.Height()) << "display font takes the cell height";
    canvas.TextOut(300, 400, "AB");
    painter.end();
    const auto& texts = screen.Pages().at(0).texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].topLeft, QPoint(300, 400));
    EXPECT_EQ(texts[1].text, "B");
    // The second character starts where the printer's width for "A" ends, not where the screen
    // font would put it.
    EXPECT_EQ(texts[1].topLeft.x(), 300 + canvas.TextWidth("A"));
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

// A 200-character word at 100 points on the 300-dpi sheet is far wider than 16 bits hold: it
// measures the widest width there is, never a small or negative one.
TEST_F(SurfaceTest, a_text_too_wide_for_16_bits_measures_the_widest_width)
{
    struct Case {
        const char* font;
        std::string text;
        std::int16_t width;
    };
    std::string umlauts;
    // In UTF-8 each of these letters takes two bytes, so this is a text whose byte count and
    // character count differ.
    for (int i = 0; i < 200; ++i) umlauts += "ü";
    const std::vector<Case> cases{
        {"Courier New", std::string(200, 'x'), 32767},   // 250 units a character: 50,000
        {"Courier New", umlauts, 32767},
        {"Arial", std::string(200, 'W'), 32767},         // about 78,000
    };
    TSpecialCanvas canvas("Paginate");
    canvas.BeginPaginating();
    canvas.Font.SetSize(100);
    // A plain cast to 16 bits would turn 50,000 into -15,536 and 78,000 into 12,464, a small width
    // that looks valid. The expected result is the 16-bit maximum instead.
    for (const Case& c : cases) {
        canvas.Font.SetName(c.font);
        EXPECT_EQ(canvas.TextWidth(c.text), c.width) << c.font << ", " << c.text.size() << " bytes";
    }
    canvas.Font.SetName("Courier New");
    // 100 characters of 250 units make 25,000, which is below the limit of 32,767, so the
    // printer's own width must come back unchanged.
    const std::string fits(100, 'x');
    EXPECT_EQ(canvas.TextWidth(fits), Printer().Canvas().TextWidth(fits)) << "a width that fits is kept as it is";
    EXPECT_GT(canvas.TextWidth(fits), 20000);
}

TEST_F(SurfaceTest, a_positive_font_height_is_reported_as_a_corrupted_printer_font)
{
    {
        TSpecialCanvas canvas("Paginate");
        canvas.BeginPaginating();
        // In measure mode the height is accepted here, and the error comes with the next
        // measurement.
        canvas.Font.SetHeight(40);
        try {
            canvas.TextWidth("x");
            FAIL() << "no exception";
        } catch (const PreviewException& error) {
            EXPECT_STREQ(error.what(), "Printer Font corrupted (Font.Height is > 0)");
        }
    }
    RecordingPaintDevice screen(QSize(2550, 3300), 96, 96);
    TCanvas display(&screen);
    TSpecialCanvas canvas("Display Page");
    canvas.BeginDisplay(display);
    try {
        // In display mode the change itself throws, because the new font is passed on to the
        // display at once. The message differs slightly from the one above.
        canvas.Font.SetHeight(40);
        FAIL() << "no exception";
    } catch (const PreviewException& error) {
        EXPECT_STREQ(error.what(), "Printer Font corrupted (Font.Height > 0)");
    }
}

TEST_F(SurfaceTest, an_equal_font_is_not_given_to_the_printer_again)
{
    TSpecialCanvas canvas("Paginate");
    canvas.BeginPaginating();
    TFont font;
    font.SetName("Arial");
    font.SetSize(10);
    canvas.SetFont(font);
    TFont& printerFont = Printer().Canvas().Font;
    // 10 points at 300 dpi are 10 x 300 / 72 = 41.7 units, rounded to 42.
    ASSERT_EQ(printerFont.Height(), -42);
    // A height of -41 is 9.8 points and still reads as size 10, so the fonts compare as equal. The
    // odd height serves as a mark: handing the font over again would bring back -42.
    printerFont.SetHeight(-41);                // still 10 points at 300 dpi
    // Assigning the same colour starts the change handling without changing anything.
    canvas.Font.SetColor(canvas.Font.Color());
    EXPECT_EQ(printerFont.Height(), -41) << "same colour, size, name and style: left alone";
    canvas.Font.SetName("Times New Roman");
    EXPECT_EQ(printerFont.Height(), -42) << "a different font is handed over";
    EXPECT_EQ(printerFont.Name(), "Times New Roman");
}

TEST_F(SurfaceTest, pen_changes_reach_the_printer_at_once)
{
    Printer().BeginDoc();
    {
        TSpecialCanvas canvas("Print");
        canvas.BeginPrinting();
        Printer().SetWindowOrg(canvas.OffsetLeft, canvas.OffsetTop);
        canvas.Pen.SetWidth(3);
        // Checked before anything is drawn, so the width must have been passed on by the setter
        // and not by the first line.
        EXPECT_EQ(Printer().Canvas().Pen.Width(), 3);
        canvas.Pen.SetMode(TPenMode::pmBlack);
        canvas.Pen.SetColor(clRed);
        canvas.MoveTo(100, 200);
        canvas.LineTo(900, 200);
    }
    Printer().EndDoc();
    const auto& jobs = printer.Jobs();
    const RecordedLine& line = jobs.at(0).pages.at(0).lines.at(0);
    EXPECT_EQ(line.width, 3);
    EXPECT_EQ(line.color, QColor(Qt::black)) << "pmBlack draws black whatever the colour";
    EXPECT_EQ(line.line, QLine(100, 200, 900, 200));
}

// A preview page on a screen image, mapped to printer units as the preview window maps it.
struct ScreenPage {
    // The sheet is read only for its size. Mapping 2550 by 3300 units to 850 by 1100 pixels makes
    // one pixel three printer units. The image is declared before the painter because members are
    // destroyed in reverse order and a painter must not outlive its image.
    explicit ScreenPage(const TSpecialCanvas& sheet) : image(850, 1100, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setWindow(0, 0, sheet.PageWidth, sheet.PageHeight);
        painter.setViewport(0, 0, image.width(), image.height());
        display.SetPainter(&painter);
        // Characters drawn one after another must not fill their cells, or one could cover the
        // overhang of its neighbour.
        display.SetBackgroundMode(TBackgroundMode::Transparent);
    }
    QImage image;
    QPainter painter;
    TCanvas display{nullptr, 300};
};

TEST_F(SurfaceTest, preview_run_on_screen_is_the_characters_drawn_one_by_one_at_the_printers_advances)
{
    struct Sample {
        const char* name;
        std::int16_t size;
        TFontStyles style;
        std::string text;
    };
    const std::vector<Sample> samples{
        {"Courier New", 10, 0, "procedure tform1.button1click ( sender : tobject );"},
        {"Courier New", 10, fsBold, "begin WWWiii ,.;:"},
        {"Courier New", 10, fsItalic, "{ a comment with fi fl ligature pairs }"},
        {"Arial", 8, 0, "1234: Wavy AVAT kerning pairs"},
        {"Times New Roman", 14, fsBold | fsItalic, "Times: office affine"},
    };
    TSpecialCanvas sheet("Display Page");
    ScreenPage runs(sheet), characters(sheet);
    TSpecialCanvas canvas("Display Page");
    canvas.BeginDisplay(runs.display);
    std::int16_t y = 300;
    for (const Sample& sample : samples) {
        TFont font;
        font.SetName(sample.name);
        font.SetSize(sample.size);
        font.SetStyle(sample.style);
        // This also sets the font of runs.display, which the other page copies below, so it has to
        // come first.
        canvas.SetFont(font);
        canvas.TextOut(200, y, sample.text);
        // The same text as the preview drew it before: one character at a time.
        characters.display.Font.Assign(runs.display.Font);
        // The sum stays fractional and only each position is rounded. With advances of 20.4 the
        // tenth character after the first starts at 204; rounding each advance would put it at
        // 200, and the error would grow along the line.
        double advance = 0;
        for (char c : sample.text) {
            characters.display.TextOut(200 + static_cast<int>(std::lround(advance)), y, std::string(1, c));
            advance += Printer().Canvas().TextAdvance(std::string(1, c));
        }
        // 150 units are half an inch, or 50 pixels, which keeps even the 14-point sample clear of
        // its neighbours.
        y = static_cast<std::int16_t>(y + 150);
    }
    // Both painters are ended before the images are read, so all drawing is complete.
    runs.painter.end();
    characters.painter.end();
    EXPECT_EQ(runs.image, characters.image);
    EXPECT_NE(runs.image, QImage(850, 1100, QImage::Format_ARGB32_Premultiplied)) << "something was drawn";
}

} // namespace
