// The unit listing in the preview window, for a unit of about 20,000 lines: the first page on
// screen after the command, a page turn and a repaint at 100 %, paired with bare Qt drawing the
// same page's text runs into an image of the same size, and page 300 asked first (Go to page).
// Prints the median and the spread of each, in milliseconds. Run it on the display the program
// uses, e.g. `xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_unit_preview [FOLDER]`; with a
// folder, the page drawn both ways is kept there as two pictures.
#include "unit_listing_setup.h"
#include "generated_unit.h"

#include "listing/listing_reset.h"
#include "listing/new_page_info.h"
#include "listing/unit_listing_page.h"
#include "preview/paint_box.h"
#include "preview/preview_form.h"
#include "preview/special_canvas.h"

#include "platform/printer.h"
#include "platform/recording_device.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 31;

struct Figures {
    double median, low, high;
};

Figures Measure(int rounds, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

void Report(const char* what, const Figures& f)
{
    std::printf("%-44s median %8.2f ms  (min %.2f, max %.2f)\n", what, f.median, f.low, f.high);
}

// Prints the page (and paginates the pages before it) on the printer installed: print mode
// writes each text run whole, so a recording printer gets the runs bare Qt is given.
void PrintPage(unit_listing_setup::UnitListing& unit, std::int16_t page)
{
    std::unique_ptr<TPageInfo> run;
    PrintPreview2BeginPrint(unit.listing, run);
    for (std::int16_t p = 1; p < page; ++p) {
        TSpecialCanvas measure("Paginate");
        measure.BeginPaginating();
        run->PageNumber = p;
        PrintPreview2PrintPage(unit.listing, *run, measure);
    }
    Printer().BeginDoc();
    TSpecialCanvas printing("Print");
    printing.BeginPrinting();
    Printer().SetWindowOrg(printing.OffsetLeft, printing.OffsetTop);
    run->PageNumber = page;
    PrintPreview2PrintPage(unit.listing, *run, printing);
    Printer().EndDoc();
}

// Bare Qt: the page's text runs, each in its font and colour, mapped as the preview maps a page.
void DrawRunsBare(const std::vector<RecordedText>& runs, QImage& image, QSize sheet)
{
    QPainter painter(&image);
    painter.setWindow(0, 0, sheet.width(), sheet.height());
    painter.setViewport(0, 0, image.width(), image.height());
    for (const RecordedText& run : runs) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(run.topLeft.x(), run.topLeft.y() + QFontMetricsF(run.font).ascent()),
                         QString::fromLatin1(run.text.data(), static_cast<int>(run.text.size())));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const std::string path = dir.filePath("orderrows.pas").toStdString();
    std::ofstream(path, std::ios::binary) << generated_unit::GenerateUnit(20000 / generated_unit::kLinesPerClass);

    // The recorded print of the page that bare Qt redraws.
    auto recorder = RecordingPrintDevice::Letter(300);
    RecordingPrintDevice& recording = *recorder;
    SetPrinterDevice(std::move(recorder));
    unit_listing_setup::UnitListing unit;
    unit.Open(path);
    PrintPage(unit, 2);
    const std::vector<RecordedText> runs = recording.Jobs().back().pages.back().texts;

    SetPrinterDevice(MakeQtPrintDevice());
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setPageSize(QPageSize(QPageSize::Letter));
    qt.setResolution(300);
    Printer().DeviceChanged();

    TPreviewForm form;
    form.OnBeginPrint = [&](std::unique_ptr<TPageInfo>& info) { PrintPreview2BeginPrint(unit.listing, info); };
    form.OnPrintPage = [&](std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas) {
        PrintPreview2PrintPage(unit.listing, *info, canvas);
    };
    form.OnEndPrint = [](std::unique_ptr<TPageInfo>& info) { PrintPreview2EndPrint(info); };
    form.resize(1024, 768);

    // The command: reset, the whole unit as the listing, the preview shown with its first page.
    QElapsedTimer command;
    command.start();
    const TStringList lines = unit.model.UnitLines;
    ResetListingState(unit.listing, path);
    for (std::size_t i = 0; i < lines.Count(); ++i) unit.model.ListingLines.Add(lines[i]);
    form.OnBeginPrint(form.PageInfo);
    form.show();
    QApplication::processEvents();
    form.PB1->repaint();
    const double firstPage = static_cast<double>(command.nsecsElapsed()) / 1e6;
    for (int i = 0; i < 3; ++i) QApplication::processEvents();

    std::printf("%s, %zu lines, %zu text runs on page 2, page box %d x %d pixels\n",
                qPrintable(QGuiApplication::platformName()), unit.model.ListingLines.Count(), runs.size(),
                form.PB1->width(), form.PB1->height());
    std::printf("%-44s %8.2f ms\n", "first page on screen after the command", firstPage);

    form.PB1->repaint();
    Report("page turn (next page, painted)", Measure(kRounds, [&] {
               form.NextPage();
               form.PB1->repaint();
           }));
    form.CurrentPage = 2;
    form.PB1->repaint();
    const Figures repaint = Measure(kRounds, [&] { form.PB1->repaint(); });
    Report("repaint of page 2 at 100 %", repaint);

    // The same page into an image of the page box's size: the preview's drawing and bare Qt's,
    // interleaved round by round.
    QImage previewImage(form.PB1->size(), QImage::Format_ARGB32_Premultiplied);
    QImage bareImage(form.PB1->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> previewTimes, bareTimes;
    for (int i = 0; i < kRounds; ++i) {
        previewImage.fill(Qt::white);
        bareImage.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&previewImage);
            std::int16_t page = 2;
            form.DisplayPage(page, *form.PB1, painter);
        }
        previewTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        DrawRunsBare(runs, bareImage, QSize(2550, 3300));
        bareTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    if (argc > 1) {   // a folder to keep the two images in, to compare them by eye
        previewImage.save(QString::fromLocal8Bit(argv[1]) + "/preview_page2.png");
        bareImage.save(QString::fromLocal8Bit(argv[1]) + "/bare_page2.png");
    }
    std::sort(previewTimes.begin(), previewTimes.end());
    std::sort(bareTimes.begin(), bareTimes.end());
    const double previewMedian = previewTimes[kRounds / 2], bareMedian = bareTimes[kRounds / 2];
    std::printf("%-44s median %8.2f ms  (min %.2f, max %.2f)\n", "page 2 into an image, preview", previewMedian,
                previewTimes.front(), previewTimes.back());
    std::printf("%-44s median %8.2f ms  (min %.2f, max %.2f)\n", "page 2 into an image, bare Qt", bareMedian,
                bareTimes.front(), bareTimes.back());
    std::printf("%-44s %8.2f\n", "ratio preview / bare Qt", previewMedian / bareMedian);

    // Page 300 asked first in a fresh run: every page before it is paginated, then it is drawn.
    Report("page 300 asked first (Go to page)", Measure(5, [&] {
               form.OnEndPrint(form.PageInfo);
               form.OnBeginPrint(form.PageInfo);
               form.HighestPage = -1;
               form.KnownLastPage = -1;
               form.GotoPage(300);
               form.PB1->repaint();
           }));
    form.OnEndPrint(form.PageInfo);
    return 0;
}
