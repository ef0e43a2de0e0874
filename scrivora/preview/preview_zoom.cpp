// The preview window's view: zoom steps, the page panels' layout in one- and two-page view,
// and zooming and panning with the mouse.
#include "preview_form.h"

#include "paint_box.h"

#include "platform/explorer_button.h"
#include "platform/pascal_text.h"
#include "platform/printer.h"
#include "platform/screen_cursors.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kPageGap = 4;      // between the two pages of the two-page view
constexpr int kPanelMargin = 3;  // around a page that does not fit the view
// A page panel with its margins, or the pair of the two-page view, always fits a widget.
constexpr double kMaxPanelExtent = QWIDGETSIZE_MAX / 4;

// Panel sizes come from the zoom in full width and are kept within what a widget may be.
int PanelExtent(double extent)
{
    return static_cast<int>(std::clamp(std::nearbyint(extent), 1.0, kMaxPanelExtent));
}

// Width to height of the printer's printable area, in inches.
double PrintableAspect()
{
    const PageMetrics metrics = Printer().Metrics();
    if (metrics.printableHeight <= 0 || metrics.pixelsPerInchX <= 0) return 1.0;
    return static_cast<double>(metrics.printableWidth) / metrics.printableHeight *
           (static_cast<double>(metrics.pixelsPerInchY) / metrics.pixelsPerInchX);
}

QString ZoomCaption(float zoom)
{
    return TextToQt("Zoom = " + IntToStr(std::lround(static_cast<double>(zoom) * 100.0)) + "%");
}

} // namespace

void TPreviewForm::SetZoom(float zoom)
{
    Zoom = zoom;
    ZoomLabel->setText(ZoomCaption(Zoom));
    ZoomInBut->setEnabled(static_cast<double>(Zoom) * ZoomFactor <= ZoomMax);
    ZoomOutBut->setEnabled(static_cast<double>(Zoom) / ZoomFactor >= ZoomMin);
    const double height = static_cast<double>(BaseHeight) * Zoom;
    PagePanel->resize(PanelExtent(height * PrintableAspect()), PanelExtent(height));
    LayOutAxis(PagePanel->width(), ScrollBox1->width() - 1, true);
    LayOutAxis(PagePanel->height(), ScrollBox1->height() - 1, false);
}

// Centres the page panel along one axis when it fits the scroll box, else makes room for it
// with a margin and shows the scroll bar.
void TPreviewForm::LayOutAxis(int panelSize, int room, bool horizontal)
{
    const int need = panelSize + 2 * kPanelMargin;
    const bool fits = room > need;
    const int containSize = fits ? room : need;
    const int at = fits ? containSize / 2 - panelSize / 2 : kPanelMargin;
    const Qt::ScrollBarPolicy bar = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    if (horizontal) {
        ContainPanel->resize(containSize, ContainPanel->height());
        ScrollBox1->setHorizontalScrollBarPolicy(bar);
        PagePanel->move(at, PagePanel->y());
    } else {
        ContainPanel->resize(ContainPanel->width(), containSize);
        ScrollBox1->setVerticalScrollBarPolicy(bar);
        PagePanel->move(PagePanel->x(), at);
    }
}

void TPreviewForm::ZoomInButClick()
{
    if (static_cast<double>(Zoom) * ZoomFactor <= ZoomMax) SetZoom(Zoom * ZoomFactor);
}

void TPreviewForm::ZoomOutButClick()
{
    if (static_cast<double>(Zoom) / ZoomFactor >= ZoomMin) SetZoom(Zoom / ZoomFactor);
}

void TPreviewForm::ZoomCursorButClick() { PB1->setCursor(ScreenCursor(kZoomCursor)); }

void TPreviewForm::HandCursorButClick() { PB1->setCursor(ScreenCursor(kHandCursor)); }

void TPreviewForm::PB1MouseDown(Qt::MouseButton, Qt::MouseButtons buttons, int X, int Y)
{
    if (ZoomCursorBut->Down()) {
        const float fx = static_cast<float>(X) / PagePanel->width();
        const float fy = static_cast<float>(Y) / PagePanel->height();
        if (buttons & Qt::LeftButton) ZoomInButClick();
        if (buttons & Qt::RightButton) ZoomOutButClick();
        // The clicked point moves to the middle of the view.
        ScrollBox1->horizontalScrollBar()->setValue(
            static_cast<int>(std::trunc(PagePanel->width() * static_cast<double>(fx))) - ScrollBox1->width() / 2);
        ScrollBox1->verticalScrollBar()->setValue(
            static_cast<int>(std::trunc(PagePanel->height() * static_cast<double>(fy))) - ScrollBox1->height() / 2);
    }
    if (HandCursorBut->Down()) {
        DragStartX = X;
        DragStartY = Y;
        Dragging = true;
    }
}

void TPreviewForm::PB1MouseMove(int X, int Y)
{
    if (!Dragging) return;
    QScrollBar* horizontal = ScrollBox1->horizontalScrollBar();
    QScrollBar* vertical = ScrollBox1->verticalScrollBar();
    horizontal->setValue(DragStartX - X + horizontal->value());
    vertical->setValue(DragStartY - Y + vertical->value());
}

void TPreviewForm::PB1MouseUp() { Dragging = false; }

void TPreviewForm::TwoPageButClick()
{
    PagePanel2->show();
    SetZoom(1.0f);
    PagePanel2->resize(PagePanel->size());
    const int pairWidth = 2 * PagePanel->width() + kPageGap;
    int left = ScrollBox1->width() / 2 - pairWidth / 2;
    if (left < kPanelMargin) {
        // A pair wider than the view starts at the margin and scrolls, so no page is cut off.
        left = kPanelMargin;
        ContainPanel->resize(pairWidth + 2 * kPanelMargin, ContainPanel->height());
        ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    PagePanel->move(left, PagePanel->y());
    PagePanel2->move(left + PagePanel->width() + kPageGap, PagePanel->y());
    ZoomInBut->setEnabled(false);
    ZoomOutBut->setEnabled(false);
    ZoomCursorBut->setEnabled(false);
    HandCursorBut->setEnabled(false);
    PB1->setEnabled(false);
    PB1->setCursor(Qt::ArrowCursor);
}

void TPreviewForm::OnePageButClick()
{
    PagePanel2->hide();
    SetZoom(1.0f);
    PB1->setEnabled(true);
    ZoomCursorBut->setEnabled(true);
    HandCursorBut->setEnabled(true);
    const bool panning = HandCursorBut->Down();
    TExplorerButton* current = panning ? HandCursorBut : ZoomCursorBut;
    TExplorerButton* other = panning ? ZoomCursorBut : HandCursorBut;
    other->SetDown(true);
    current->SetDown(true);
    PB1->setCursor(ScreenCursor(panning ? kHandCursor : kZoomCursor));
}
