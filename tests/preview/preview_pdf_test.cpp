// The preview against real PDF output: a page on screen at 100 % and the same page printed to
// PDF and rasterised at the same scale start their lines of text at the same places, and
// printing from the preview gives what a direct print gives.
#include "test_page_source.h"

#include "preview/paint_box.h"
#include "preview/preview_form.h"
#include "preview/preview_host.h"
#include "preview/print_preview.h"

#include "platform/explorer_button.h"
#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "support/answering_message_box.h"
#include "support/send_input.h"

#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// False covers a failed start, a run over 60 seconds, a crash and a non-zero exit code alike. The
// order matters: exit status and code mean something only once the process has finished.
bool RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The first page of a PDF as an image at the given resolutions.
QImage Rasterise(const QString& pdf, double dpiX, double dpiY, const QString& stem)
{
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly stem
    // plus ".png", the name loaded below.
    const bool done = RunTool("pdftoppm", {"-f", "1", "-l", "1", "-singlefile", "-png", "-rx", QString::number(dpiX, 'f', 4),
                                       "-ry", QString::number(dpiY, 'f', 4), pdf, stem});
    return done ? QImage(stem + ".png") : QImage();
}

// Where a line of text starts: the top row and the leftmost column of its ink.
struct LineStart {
    int top, left;
};

// The cut lies at mid-grey, so the pale edge pixels of smoothed glyphs do not shift where a line
// seems to start.
bool Ink(QRgb pixel) { return qGray(pixel) < 128; }

// Runs of rows with ink, each at least minHeight rows high (text, not thin rules).
std::vector<LineStart> TextLineStarts(const QImage& picture, int minHeight = 3)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<LineStart> starts;
    int top = -1, left = image.width();
    // The loop goes one row past the picture. That extra row counts as blank and closes a run of
    // text that touches the bottom edge, which would otherwise be lost.
    for (int y = 0; y <= image.height(); ++y) {
        int rowLeft = image.width();
        if (y < image.height())
            for (int x = 0; x < image.width(); ++x)
                if (Ink(image.pixel(x, y))) {
                    rowLeft = x;
                    break;
                }
        if (rowLeft < image.width()) {
            if (top < 0) top = y;
            left = std::min(left, rowLeft);
        } else if (top >= 0) {
            // With ink in rows 10 to 12 the blank row 13 gives 13 - 10 = 3, and the line is kept.
            // A rule two rows thick gives 2 and is dropped.
            if (y - top >= minHeight) starts.push_back({top, left});
            top = -1;
            left = image.width();
        }
    }
    return starts;
}

// Sends print output to a PDF file with no dialog on screen. The dialog handler reads pdf at the
// moment of printing, so a test sets that member before each print.
class PreviewPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPrinterDevice(MakeQtPrintDevice());
        QPrinter& qt = *Printer().QtPrinter();
        qt.setOutputFormat(QPrinter::PdfFormat);
        qt.setPageSize(QPageSize(QPageSize::Letter));
        qt.setResolution(300);
        // The settings above went straight to the QPrinter, so the printer object is told of them
        // only after the last one.
        Printer().DeviceChanged();
        SetPrintDialogHandler([this](TPrintDialog&) {
            Printer().QtPrinter()->setOutputFileName(pdf);
            return true;
        });
        SetPreviewHost(&host);
        source.Attach(preview);
    }
    void TearDown() override
    {
        // The handler captures this fixture and the host is one of its members, so both are
        // withdrawn before the fixture goes.
        SetPrintDialogHandler({});
        SetPreviewHost(nullptr);
    }

    QTemporaryDir dir;
    QString pdf;
    TPreviewState host;
    AnsweringMessageBox boxes;
    TestPageSource source;
    TPrintPreview preview;
};

TEST_F(PreviewPdfTest, a_page_at_100_percent_starts_its_lines_where_the_printed_page_does)
{
    source.lastPage = 1;
    source.linesPerPage = 30;
    TPreviewForm form;
    // The form gets the events directly instead of through Preview(), which leaves the test in
    // control while it renders the page box. OnBeginPrint must fill PageInfo before the form is
    // shown.
    form.OnBeginPrint = preview.OnBeginPrint;
    form.OnPrintPage = preview.OnPrintPage;
    form.OnEndPrint = preview.OnEndPrint;
    form.OnBeginPrint(form.PageInfo);
    form.resize(1000, 1100);
    ShowAndSettle(form);
    ASSERT_EQ(form.ZoomLabel->text(), "Zoom = 100%");
    // The image has the size of the page box, so one image pixel is one widget pixel.
    QImage screen(form.PB1->size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    form.PB1->render(&screen);
    form.close();

    pdf = dir.filePath("page.pdf");
    preview.Print();
    const PageMetrics metrics = Printer().Metrics();
    // Screen pixels per inch of paper. A page of 2550 units at 300 per inch is 8.5 inches wide, so
    // a box 816 pixels wide gives 96. The cast keeps the fraction of the page width in inches.
    const double dpiX = screen.width() / (static_cast<double>(metrics.pageWidth) / metrics.pixelsPerInchX);
    const double dpiY = screen.height() / (static_cast<double>(metrics.pageHeight) / metrics.pixelsPerInchY);
    const QImage printed = Rasterise(pdf, dpiX, dpiY, dir.filePath("page"));
    ASSERT_FALSE(printed.isNull()) << "pdftoppm did not render the page";
    EXPECT_NEAR(printed.width(), screen.width(), 1);
    EXPECT_NEAR(printed.height(), screen.height(), 1);

    const auto onScreen = TextLineStarts(screen);
    const auto onPaper = TextLineStarts(printed);
    ASSERT_EQ(onScreen.size(), 31u) << "the heading and 30 lines";
    // Equal counts are asserted, not just expected, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(onPaper.size(), onScreen.size());
    for (std::size_t i = 0; i < onScreen.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_NEAR(onScreen[i].top, onPaper[i].top, 2);
        EXPECT_NEAR(onScreen[i].left, onPaper[i].left, 2);
    }
}

TEST_F(PreviewPdfTest, print_from_the_preview_gives_the_same_pages_as_a_direct_print)
{
    source.lastPage = 3;
    pdf = dir.filePath("from_preview.pdf");
    // The click is queued before Preview() is called. A zero timer fires only when an event loop
    // runs, and by then PreviewWindow must exist, since the lambda reads it at that moment.
    QTimer::singleShot(0, [&] { preview.PreviewWindow->PrintBut->click(); });
    preview.Preview();
    // Keeps the first name, because pdf is about to name the second file.
    const QString fromPreview = pdf;
    pdf = dir.filePath("direct.pdf");
    preview.Print();

    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const auto render = [&](const QString& file, const QString& stem) {
            RunTool("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-singlefile", "-png", "-r", "40",
                             file, dir.filePath(stem)});
            return QImage(dir.filePath(stem) + ".png");
        };
        // Each picture is read into memory at once, so the next page can reuse the names a and b.
        const QImage a = render(fromPreview, "a"), b = render(pdf, "b");
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a, b);
    }
    // pdftoppm fails when the first page asked for lies past the end of the document, so a failure
    // here shows that page 4 does not exist.
    EXPECT_FALSE(RunTool("pdftoppm", {"-f", "4", "-l", "4", "-png", fromPreview, dir.filePath("none")}))
        << "three pages, no more";
}

} // namespace
