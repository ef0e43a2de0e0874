// Real print runs to PDF files through Qt's printer, read back with poppler's tools.
#include "test_page_source.h"

#include "preview/preview_host.h"
#include "preview/print_preview.h"
#include "preview/special_canvas.h"

#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "support/answering_message_box.h"
#include "support/pdf_text.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Print runs on a real Qt print device, and the dialog handler, called during Print, turns the
// output into a PDF file in the temporary directory. Tests must therefore set fromPage, toPage and
// resolution before they call Print.
class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPrinterDevice(MakeQtPrintDevice());
        SetPrintDialogHandler([this](TPrintDialog& dialog) {
            QPrinter& qt = *Printer().QtPrinter();
            qt.setOutputFormat(QPrinter::PdfFormat);
            qt.setOutputFileName(pdf);
            qt.setPageSize(QPageSize(QPageSize::Letter));
            qt.setResolution(resolution);
            // Zero leaves the dialog's own page range as it is.
            if (fromPage) dialog.FromPage = fromPage;
            if (toPage) dialog.ToPage = toPage;
            return true;
        });
        source.Attach(preview);
    }
    // The handler captures the fixture, so it must not outlive it.
    void TearDown() override { SetPrintDialogHandler({}); }

    QTemporaryDir dir;
    QString pdf = dir.filePath("listing.pdf");
    AnsweringMessageBox boxes;
    TestPageSource source;
    TPrintPreview preview;
    std::int16_t fromPage = 0, toPage = 0;
    int resolution = 300;
};

TEST_F(PdfPrintTest, thirty_pages_come_out_as_searchable_text_in_the_fonts_asked_for)
{
    preview.Print();
    const auto pages = PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 30u);
    for (int page = 1; page <= 30; ++page) {
        std::vector<std::string> expected{TestPageSource::HeadingText(page)};
        for (int line = 1; line <= source.linesPerPage; ++line) expected.push_back(TestPageSource::LineText(page, line));
        EXPECT_EQ(pages[page - 1], expected) << "page " << page;
    }
    const std::string fonts = RunTool("pdffonts", {pdf});
    EXPECT_NE(fonts.find("LiberationMono-Bold"), std::string::npos) << fonts;   // Courier New, bold
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;        // Arial
    const auto rows = Split(fonts, '\n');
    // pdffonts prints a header, a dashed rule and then one row per font. The header gives the
    // column of the embedded flag, and the loop starts at row 2 to pass the first two lines.
    const std::size_t embedded = rows.at(0).find("emb");
    for (std::size_t row = 2; row < rows.size(); ++row)
        if (!rows[row].empty()) EXPECT_EQ(rows[row].substr(embedded, 3), "yes") << rows[row];
}

TEST_F(PdfPrintTest, a_page_range_prints_only_its_pages)
{
    fromPage = 5;
    toPage = 7;
    preview.Print();
    const auto pages = PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].front(), "Page 5");
    EXPECT_EQ(pages[2].front(), "Page 7");
}

TEST_F(PdfPrintTest, a_range_past_the_end_writes_no_file_and_returns)
{
    fromPage = 31;
    preview.Print();
    EXPECT_FALSE(QFile::exists(pdf));
    // The run is still closed once, although no page was printed.
    EXPECT_EQ(source.ended, 1);
}

TEST_F(PdfPrintTest, a_sheet_too_large_for_16_bits_still_prints_at_its_true_size)
{
    resolution = 4800;   // Letter would be 52,800 units high
    toPage = 1;
    source.onPage = [](std::int16_t, TSpecialCanvas& canvas) {
        // The cast holds only if the canvas reports a scaled page height that fits 16 bits: in raw
        // units 52,800 - 4,800 = 48,000 would wrap to -17,536.
        canvas.TextOut(canvas.InchesToDeviceX(1.0f), static_cast<std::int16_t>(canvas.PageHeight - canvas.InchesToDeviceY(1.0f)),
                       "Bottom");
    };
    preview.Print();
    // One inch is 72 points: the words stand one inch from the left and from the top or bottom.
    const std::string boxes = RunTool("pdftotext", {"-bbox", pdf, "-"});
    // Finds the word between its tags, steps back to the start of its element and reads the
    // coordinates from there. A missing word gives -1 for both, so the checks below fail and print
    // the whole output.
    const auto corner = [&](const std::string& text) {
        const std::size_t word = boxes.find(">" + text + "<");
        if (word == std::string::npos) return std::pair(-1.0, -1.0);
        const std::string tag = boxes.substr(boxes.rfind("<word", word), word - boxes.rfind("<word", word));
        const auto number = [&](const char* name) {
            // The 2 skips the equals sign and the opening quote after the attribute name.
            const std::size_t at = tag.find(name) + std::strlen(name) + 2;
            return std::stod(tag.substr(at, tag.find('"', at) - at));
        };
        return std::pair(number("xMin"), number("yMin"));
    };
    const auto [headingX, headingY] = corner("Page");
    EXPECT_NEAR(headingX, 72.0, 1.0) << boxes;
    EXPECT_NEAR(headingY, 72.0, 3.0) << boxes;
    const auto [bottomX, bottomY] = corner("Bottom");
    EXPECT_NEAR(bottomX, 72.0, 1.0) << boxes;
    // Heights count down from the top, so one inch above the bottom of an 11-inch sheet is 10
    // inches, or 720 points.
    EXPECT_NEAR(bottomY, 10 * 72.0, 3.0) << boxes;
}

} // namespace
