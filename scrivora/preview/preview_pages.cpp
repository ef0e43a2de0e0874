// The preview window's pages: the run, rendering a page into a paint box, the grid, and
// stepping, jumping and paginating between pages.
#include "preview_form.h"

#include "go_page_form.h"
#include "paint_box.h"
#include "preview_exceptions.h"
#include "preview_host.h"
#include "special_canvas.h"

#include "platform/canvas.h"
#include "platform/explorer_button.h"
#include "platform/hourglass_cursor.h"
#include "platform/message_box.h"
#include "platform/pascal_text.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Page numbers are 16-bit: no run goes past this page.
constexpr std::int16_t kLastPossiblePage = std::numeric_limits<std::int16_t>::max();

// The caller passes the place of inch i; dividing by 2.54 gives the place of centimetre i. At 300
// units per inch, 300 becomes 118.
std::int16_t CentimetreOf(std::int16_t deviceUnits) { return static_cast<std::int16_t>(std::trunc(deviceUnits / 2.54)); }

// Grid positions along one side of the sheet: every inch, or every centimetre.
template <typename ToDevice>
void DrawGridLines(std::int16_t length, std::int16_t pixelsPerInch, bool centimetres, ToDevice toDevice,
                   const std::function<void(std::int16_t at)>& drawLine)
{
    if (pixelsPerInch <= 0) return;
    int count = length / pixelsPerInch;
    // A side of 2550 units at 300 per inch holds 8 whole inches. 8 * 2.54 is 20.32, cut to 20, and
    // the added one gives 21 centimetre lines, reaching into the half inch that the division
    // dropped.
    if (centimetres) count = static_cast<int>(std::trunc(count * 2.54)) + 1;
    for (int i = 1; i <= count; ++i) {
        const std::int16_t at = toDevice(static_cast<float>(i));
        drawLine(centimetres ? CentimetreOf(at) : at);
    }
}

} // namespace

// Info() checks at once that OnBeginPrint stored something. GotoPage then measures the pages
// before CurrentPage, so that their breaks are known before the first paint, and exec() blocks
// until the window closes.
void TPreviewForm::RunPreview()
{
    if (!OnBeginPrint) throw PrintException("Begin Print Function Not Assigned!");
    OnBeginPrint(PageInfo);
    Info();
    GotoPage(CurrentPage);
    SetZoom(1.0f);
    setWindowState(Qt::WindowMaximized);
    {
        // The window waits for the user under the arrow; pagination brings the hourglass back.
        const ArrowWhileWaiting arrow;
        exec();
    }
    if (!OnEndPrint) throw PrintException("End Print Function Not Assigned!");
    OnEndPrint(PageInfo);
}

// DisplayPage and PaginatePage call this again after OnPrintPage, because the page source may
// replace the object PageInfo holds and leave an earlier reference dangling.
TPageInfo& TPreviewForm::Info()
{
    if (!PageInfo) throw PrintException("Begin Print Function stored no page information!");
    return *PageInfo;
}

void TPreviewForm::PB1Paint(QPainter& painter)
{
    try {
        // CurrentPage goes in by reference, so a page source that renumbers the page also moves
        // the window's position.
        DisplayPage(CurrentPage, *PB1, painter);
    } catch (const std::exception& error) {
        ReportPaintFailure(error.what());
    }
}

void TPreviewForm::PB2Paint(QPainter& painter)
{
    // Adding one to 32767 would not fit 16 bits. The next page is a local copy, so renumbering it
    // leaves CurrentPage alone.
    if (CurrentPage == kLastPossiblePage) return;
    std::int16_t page = static_cast<std::int16_t>(CurrentPage + 1);
    try {
        DisplayPage(page, *PB2, painter);
    } catch (const std::exception& error) {
        ReportPaintFailure(error.what());
    }
}

void TPreviewForm::DisplayPage(std::int16_t& page, TPaintBox& box, QPainter& painter)
{
    if (PrintRequested) return;
    // Past a known end nothing is rendered, as on the right side of the two-page view when the
    // last page is on the left.
    if (KnownLastPage != -1 && page > KnownLastPage) return;
    TPageInfo& info = Info();
    TSpecialCanvas surface("Display Page");
    const int w = surface.PageWidth, h = surface.PageHeight;
    TCanvas canvas(nullptr, surface.PixelsPerInchY);
    canvas.SetPainter(&painter);
    surface.BeginDisplay(canvas);
    // One logical unit is one printer unit: the whole sheet is stretched onto the box.
    painter.setWindow(0, 0, w, h);
    // A sheet 2550 units wide on a box 510 pixels wide is drawn at five units to the pixel;
    // zooming changes the box, not the page source's coordinates.
    painter.setViewport(0, 0, box.width(), box.height());
    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
    // Drawn before the clip is narrowed, so the grid covers the margins too, and before the page
    // source runs, so the page's own drawing lies over it.
    if (GridBut->Down()) DrawGrid(surface);
    // The page source cannot draw on the unprintable margins.
    painter.setClipRect(QRect(surface.OffsetLeft, surface.OffsetTop, surface.PrintRight - surface.OffsetLeft,
                              surface.PrintBottom - surface.OffsetTop),
                        Qt::IntersectClip);
    info.PageNumber = page;
    if (!OnPrintPage) throw PrintException("Print Page Function Not Assigned!");
    OnPrintPage(PageInfo, surface);
    TPageInfo& after = Info();
    page = after.PageNumber;
    CurPageLabel->setText(TextToQt("Page " + IntToStr(page)));
    FirstPage1->setEnabled(page > 1);
    PriorPage1->setEnabled(page > 1);
    NextPage1->setEnabled(!after.LastPage);
    LastPage1->setEnabled(!after.LastPage);
    if (after.LastPage && KnownLastPage == -1) KnownLastPage = after.PageNumber;
    if (page > HighestPage) HighestPage = page;
}

void TPreviewForm::DrawGrid(TSpecialCanvas& surface)
{
    // The page source draws on this same surface next, so the pen is put back as it was.
    const TColor savedColor = surface.Pen.Color();
    const std::int16_t savedWidth = surface.Pen.Width();
    surface.Pen.SetColor(GridColor);
    surface.Pen.SetWidth(GridWidth);
    const bool centimetres = PreviewHost().PreviewMeasure() != 0;
    DrawGridLines(surface.PageWidth, surface.PixelsPerInchX, centimetres,
                  [&](float inches) { return surface.InchesToDeviceX(inches); },
                  [&](std::int16_t x) {
                      surface.MoveTo(x, 0);
                      surface.LineTo(x, surface.PageHeight);
                  });
    DrawGridLines(surface.PageHeight, surface.PixelsPerInchY, centimetres,
                  [&](float inches) { return surface.InchesToDeviceY(inches); },
                  [&](std::int16_t y) {
                      surface.MoveTo(0, y);
                      surface.LineTo(surface.PageWidth, y);
                  });
    surface.Pen.SetColor(savedColor);
    surface.Pen.SetWidth(savedWidth);
}

void TPreviewForm::GotoPage(std::int16_t n)
{
    bool endless = false;
    {
        HourglassCursor busy;
        if (n == -1) {
            // p is an int because a 16-bit counter could not pass 32767 to end the loop.
            for (int p = HighestPage + 1; KnownLastPage == -1 && p <= kLastPossiblePage; ++p)
                PaginatePage(static_cast<std::int16_t>(p));
            // A document that never reports its last page ends where page numbers do.
            endless = KnownLastPage == -1;
            CurrentPage = endless ? kLastPossiblePage : KnownLastPage;
        } else {
            // Stops short of n, as painting will render that page itself. With HighestPage 3 and n
            // 7, pages 4, 5 and 6 are measured.
            for (int i = HighestPage + 1; i <= n - 1; ++i) PaginatePage(static_cast<std::int16_t>(i));
            CurrentPage = n;
        }
        // A request beyond a known end lands on the last page, and the next line lifts zero or
        // less to 1.
        if (KnownLastPage != -1 && CurrentPage > KnownLastPage) CurrentPage = KnownLastPage;
        if (CurrentPage < 1) CurrentPage = 1;
    }
    if (endless)
        ShowMessage("Pagination stopped at page " + IntToStr(kLastPossiblePage) +
                    ": the document did not report its last page.");
}

void TPreviewForm::PaginatePage(std::int16_t n)
{
    if (n == 0) return;
    TPageInfo& info = Info();
    HintLabel->setText(TextToQt("Paginating Page " + IntToStr(n)));
    // repaint() draws at once; the loops in GotoPage do not return to the event loop, so a
    // scheduled update would not appear in time.
    HintLabel->repaint();
    TSpecialCanvas surface("Paginate");
    surface.BeginPaginating();
    info.PageNumber = n;
    if (!OnPrintPage) throw PrintException("Print Page Function Not Assigned!");
    OnPrintPage(PageInfo, surface);
    const TPageInfo& after = Info();
    if (after.LastPage && KnownLastPage == -1) KnownLastPage = after.PageNumber;
    if (n > HighestPage) HighestPage = n;
    HintLabel->clear();
}

void TPreviewForm::NextPage()
{
    // Guards just the 16-bit limit; for the end of the document it relies on DisplayPage, which
    // disables NextPage1 on the last page.
    if (CurrentPage < kLastPossiblePage) ++CurrentPage;
    RepaintPages();
}

void TPreviewForm::PriorPage()
{
    if (CurrentPage > 1) --CurrentPage;
    RepaintPages();
}

void TPreviewForm::FirstPage()
{
    CurrentPage = 1;
    RepaintPages();
}

void TPreviewForm::GoLastPage()
{
    GotoPage(-1);
    RepaintPages();
}

void TPreviewForm::PageNumSpeedClick()
{
    TGoPageForm dialog(this);
    dialog.SetPageNumValue(CurrentPage);
    if (dialog.exec() == QDialog::Accepted) {
        GotoPage(dialog.PageNumValue());
        RepaintPages();
    }
}

void TPreviewForm::IndexBtnClick()
{
    GotoPage(-1);
    RepaintPages();
    // Told last: if pagination throws, the host does not hear of an index.
    PreviewHost().SetPreviewIndexCreated(true);
}
