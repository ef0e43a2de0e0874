/*
 * Checks font sizes, page metrics and the life of a print job. Most tests use a recording device
 * that keeps jobs, pages and lines in memory; two use the Qt device with PDF output. TPrinter
 * takes ownership of its device, so tests that look at the recording afterwards take a reference
 * before the move and use it only while the printer lives. A job runs from BeginDoc to EndDoc or
 * Abort, and calls out of that order raise EPrinter.
 */
#include "platform/printer.h"
#include "platform/recording_device.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected height is minus points times resolution over 72, rounded: 10 pt at 300 dpi is
// 41.67, so -42. Going back, 42 * 72 / 300 = 10.08 gives 10 again, so rounding must not shift the
// size.
TEST(FontSizeTest, point_size_and_height_follow_the_fonts_resolution)
{
    struct Case { const char* label; int pixelsPerInch; std::int16_t points; std::int16_t height; };
    for (const Case& c : {Case{"screen 8 pt", 96, 8, -11}, Case{"screen 10 pt", 96, 10, -13},
                          Case{"printer 10 pt", 300, 10, -42}, Case{"printer 12 pt", 600, 12, -100}}) {
        TFont font(c.pixelsPerInch);
        font.SetSize(c.points);
        EXPECT_EQ(font.Height(), c.height) << c.label;
        EXPECT_EQ(font.Size(), c.points) << c.label;
    }
}

TEST(FontSizeTest, assigning_to_another_resolution_keeps_the_point_size)
{
    TFont screen;
    screen.SetName("Courier New");
    screen.SetSize(10);
    screen.SetStyle(fsBold | fsItalic);
    TFont printerFont(300);
    int changes = 0;
    printerFont.OnChange = [&] { ++changes; };
    // Name, size and style all change here, yet listeners may hear of it only once. The height is
    // worked out anew for 300 dpi, as a copied screen height would print far too small.
    printerFont.Assign(screen);
    EXPECT_EQ(printerFont.Height(), -42);
    EXPECT_EQ(printerFont.Name(), "Courier New");
    EXPECT_EQ(printerFont.Style(), fsBold | fsItalic);
    EXPECT_EQ(changes, 1);

    TFont sameResolution(300);
    sameResolution.SetHeight(57);
    TFont copy(300);
    copy.Assign(sameResolution);
    EXPECT_EQ(copy.Height(), 57) << "a cell height is copied as it stands on the same device";
}

// A quarter inch at 300 dpi is 75 units, and it comes off on both sides: 2550 - 150 = 2400 across
// and 3300 - 150 = 3150 down.
TEST(LayoutMetricsTest, letter_at_300_dpi_with_quarter_inch_offsets)
{
    const PageMetrics metrics = LayoutMetrics(RecordingPrintDevice::Letter(300)->Geometry());
    EXPECT_EQ(metrics.pageWidth, 2550);
    EXPECT_EQ(metrics.pageHeight, 3300);
    EXPECT_EQ(metrics.pixelsPerInchX, 300);
    EXPECT_EQ(metrics.offsetLeft, 75);
    EXPECT_EQ(metrics.offsetTop, 75);
    EXPECT_EQ(metrics.printableWidth, 2400);
    EXPECT_EQ(metrics.printableHeight, 3150);
}

// At 4800 dpi the sheet would be 11 * 4800 = 52800 units high, beyond the signed 16-bit limit of
// 32767. The highest whole resolution that fits is 32767 / 11 rounded down, 2978, which makes
// 32758 units.
TEST(LayoutMetricsTest, sheet_too_large_for_16_bits_is_laid_out_at_the_highest_resolution_that_fits)
{
    const PageMetrics metrics = LayoutMetrics(RecordingPrintDevice::Letter(4800)->Geometry());
    EXPECT_GT(metrics.pageHeight, 0) << "no wrap-around";
    EXPECT_LE(metrics.pageHeight, 32767);
    EXPECT_EQ(metrics.pixelsPerInchY, 2978) << "11 in x 2979 dpi would be 32769 units";
    EXPECT_EQ(metrics.pageHeight, 11 * 2978);
    EXPECT_NEAR(metrics.offsetTop, 2978 / 4.0, 1);
}

TEST(PrinterJobTest, drawing_at_a_reduced_layout_resolution_is_scaled_up_to_the_device)
{
    auto owned = RecordingPrintDevice::Letter(4800);
    RecordingPrintDevice& device = *owned;
    TPrinter printer(std::move(owned));
    const PageMetrics metrics = printer.Metrics();
    printer.BeginDoc();
    // Moving the origin by the offsets makes drawing coordinates count from the edge of the sheet
    // and not from the printable area.
    printer.SetWindowOrg(metrics.offsetLeft, metrics.offsetTop);
    printer.Canvas().MoveTo(metrics.pixelsPerInchX, metrics.pixelsPerInchY);
    printer.Canvas().LineTo(2 * metrics.pixelsPerInchX, metrics.pixelsPerInchY);
    printer.EndDoc();
    const QLine line = device.Jobs().at(0).pages.at(0).lines.at(0).line;
    // One layout inch of 2978 units has to arrive as 4800 device pixels. A layout unit is about
    // 1.6 pixels, so a tolerance of 4 allows for rounding by a unit or two.
    EXPECT_NEAR(line.x1(), 4800, 4) << "one inch from the sheet's edge in device pixels";
    EXPECT_NEAR(line.x2(), 9600, 4);
    EXPECT_NEAR(line.y1(), 4800, 4);
}

TEST(PrinterJobTest, job_state_faults_raise_printer_errors)
{
    TPrinter printer(RecordingPrintDevice::Letter());
    EXPECT_THROW(printer.EndDoc(), EPrinter);
    EXPECT_THROW(printer.NewPage(), EPrinter);
    EXPECT_THROW(printer.Abort(), EPrinter);
    printer.BeginDoc();
    try {
        printer.BeginDoc();
        FAIL() << "a second job opened";
    } catch (const EPrinter& error) {
        EXPECT_STREQ(error.what(), "Printing in progress");
    }
    // The refused BeginDoc must leave the first job open, so that it can still be ended in the
    // normal way.
    EXPECT_TRUE(printer.Printing());
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
}

TEST(PrinterJobTest, abort_drops_the_job_and_closes_it)
{
    auto owned = RecordingPrintDevice::Letter();
    RecordingPrintDevice& device = *owned;
    TPrinter printer(std::move(owned));
    printer.Title = "unit1.pas";
    printer.BeginDoc();
    printer.NewPage();
    // BeginDoc opens page 1 by itself, so a single NewPage leads to page 2.
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    // Aborted stays true after the job has closed, so a caller can still tell a dropped job from a
    // finished one. The device keeps the record of the job and marks it discarded.
    EXPECT_TRUE(printer.Aborted());
    ASSERT_EQ(device.Jobs().size(), 1u);
    EXPECT_EQ(device.Jobs()[0].title, "unit1.pas");
    EXPECT_TRUE(device.Jobs()[0].discarded);
}

TEST(PrinterJobTest, pdf_output_that_cannot_be_written_is_reported_and_leaves_no_job_open)
{
    QTemporaryDir dir;
    TPrinter printer(MakeQtPrintDevice());
    printer.QtPrinter()->setOutputFormat(QPrinter::PdfFormat);
    // The temporary folder is new and has no "missing/dir" in it, so the output file cannot be
    // created.
    printer.QtPrinter()->setOutputFileName(dir.filePath("missing/dir/out.pdf"));
    try {
        printer.BeginDoc();
        FAIL() << "the job opened";
    } catch (const EPrinter& error) {
        EXPECT_NE(std::string(error.what()).find("out.pdf"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(printer.Printing());
}

TEST(PrinterJobTest, qt_printer_metrics_come_from_its_paper_and_margins)
{
    TPrinter printer(MakeQtPrintDevice());
    QPrinter& qt = *printer.QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setResolution(600);
    qt.setPageSize(QPageSize(QPageSize::Letter));
    qt.setPageMargins(QMarginsF(0.5, 0.25, 0.5, 0.25), QPageLayout::Inch);
    // The paper, margins and resolution were set on the QPrinter directly, past TPrinter, which is
    // told of the change here before its metrics are read.
    printer.DeviceChanged();
    const PageMetrics metrics = printer.Metrics();
    // Letter at 600 dpi is 8.5 * 600 = 5100 by 11 * 600 = 6600. The half-inch side margins are 300
    // units each, which leaves 4500 to print on.
    EXPECT_EQ(metrics.pageWidth, 5100);
    EXPECT_EQ(metrics.pageHeight, 6600);
    EXPECT_EQ(metrics.offsetLeft, 300);
    EXPECT_EQ(metrics.offsetTop, 150);
    EXPECT_EQ(metrics.printableWidth, 4500);
}

} // namespace
