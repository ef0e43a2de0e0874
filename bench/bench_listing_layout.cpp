// Speed of the paging protocol on a project source listing of 500 pages, on a 300 dpi Letter
// printer (a PDF file):
//   layout  page 500 asked for first: the layout pass lays out pages 1 to 499, then page 500
//           is drawn; prints pages per second.
//   goto    the preview window's Go to page 400 as the first jump of a run, until page 400 is
//           painted; prints milliseconds.
//   first   page 1 alone, the floor every run pays.
// With no argument every mode runs and prints its median of five; with one, only that mode runs
// once, so that whole runs can be timed against one another, e.g. `first` against `layout`.
// Run it with QT_QPA_PLATFORM=offscreen or on the display the program uses.
#include "listing/listing_context.h"
#include "listing/new_page_info.h"
#include "listing/project_source_page.h"
#include "preview/paint_box.h"
#include "preview/preview_form.h"
#include "preview/special_canvas.h"

#include "platform/message_box.h"
#include "platform/printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// 54 rows a page: page 500 is the last.
constexpr int kListingLines = 27000, kRuns = 5;
constexpr std::int16_t kLastPage = 500, kGotoPage = 400;

// The listing as the main window would hand it to the page routine: 0.75-inch margins,
// Courier New 10 pt text under an Arial header.
struct Listing {
    Listing()
    {
        options.Top = 1;
        options.Bottom = options.Left = options.Right = 0;
        base.SetName("Courier New");
        base.SetSize(10);
        header.SetName("Arial");
        header.SetSize(10);
        header.SetStyle(fsBold);
        context.Fonts = {&base, &header, &base, &base, &base, &base, &base, &section};
        model.MainFileName = "c:\\projects\\stockbook.dpr";
        for (int line = 0; line < kListingLines; ++line)
            model.ProjectSourceLines.Add("  Total := Total + Items[" + std::to_string(line) + "].OnHand * Price;");
    }

    TDocSettings options;
    TListingModel model;
    TFont base, header, section;
    TListingContext context{options, model};
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds to lay out and draw the page asked for first in a fresh run, on a measure-only surface.
double PageFirst(Listing& listing, std::int16_t page, bool& lastPage)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TPageInfo> info;
    PrintPreview1BeginPrint(listing.context, info);
    TSpecialCanvas surface("Pagination");
    surface.BeginPaginating();
    info->PageNumber = page;
    PrintPreview1PrintPage(listing.context, *info, surface);
    lastPage = info->LastPage;
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    PrintPreview1EndPrint(info);
    return seconds;
}

// Seconds from Go to page 400 in a freshly opened preview until that page is painted.
double GotoFirst(Listing& listing)
{
    TPreviewForm form;
    form.OnBeginPrint = [&](std::unique_ptr<TPageInfo>& info) { PrintPreview1BeginPrint(listing.context, info); };
    form.OnPrintPage = [&](std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas) {
        PrintPreview1PrintPage(listing.context, *info, canvas);
    };
    form.OnEndPrint = [](std::unique_ptr<TPageInfo>& info) { PrintPreview1EndPrint(info); };
    form.OnBeginPrint(form.PageInfo);
    form.resize(1024, 768);
    form.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    form.GotoPage(kGotoPage);
    form.PB1->repaint();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    form.OnEndPrint(form.PageInfo);
    return seconds;
}

double Repeat(int runs, const std::function<double()>& run)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) seconds.push_back(run());
    return Median(seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setPageSize(QPageSize(QPageSize::Letter));
    qt.setResolution(300);
    Printer().DeviceChanged();
    // A message (a listing cut at its last possible page) is printed, not waited for.
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        std::printf("message: %s\n", request.text.c_str());
        return int(IDOK);
    });
    Listing listing;
    const std::string mode = argc > 1 ? argv[1] : "";
    const int runs = mode.empty() ? kRuns : 1;
    bool lastPage = false;

    if (mode.empty() || mode == "first") {
        const double seconds = Repeat(runs, [&] { return PageFirst(listing, 1, lastPage); });
        std::printf("page 1 first: %.3f ms\n", seconds * 1e3);
    }
    if (mode.empty() || mode == "layout") {
        const double seconds = Repeat(runs, [&] { return PageFirst(listing, kLastPage, lastPage); });
        std::printf("page %d first: %d lines, %s; %.1f ms, %.0f pages/s\n", kLastPage, kListingLines,
                    lastPage ? "the listing ends there" : "NOT the last page", seconds * 1e3, kLastPage / seconds);
    }
    if (mode.empty() || mode == "goto") {
        const double seconds = Repeat(runs, [&] { return GotoFirst(listing); });
        std::printf("go to page %d in the preview: %.1f ms until it is painted\n", kGotoPage, seconds * 1e3);
    }
    return 0;
}
