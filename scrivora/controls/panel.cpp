/*
 * Stores the panel's look and paints it from the outside in: fill, single-line border, outer
 * bevel, border gap, inner bevel, caption. Painting shrinks one rectangle step by step, and
 * FrameThickness adds up the same widths for ClientInterior, so a change to either must be matched
 * in the other. The setters go through Change, which repaints only when a value differs.
 */
#include "scrivora/controls/panel.h"

#include "platform/pascal_text.h"

#include <QPainter>

namespace {

// A raised bevel is light at the top and left, dark at the bottom and right; lowered the other way.
void DrawBevel(QPainter& painter, QRect& rect, TPanelBevel bevel, int width)
{
    if (bevel == bvNone) return;
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    const QColor topLeft = bevel == bvRaised ? light : dark;
    const QColor bottomRight = bevel == bvRaised ? dark : light;
    // Each pass draws one ring and moves rect inward, which leaves the caller the area inside the
    // bevel. The loop stops early once a side is down to one pixel. The bottom and right lines
    // come last, so they own the corners they share with the other two.
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: break;
    }
    return Qt::AlignCenter;
}

}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

template <typename T> void TPanel::Change(T& field, T value)
{
    // Setters clamp before this comparison, so SetBevelWidth(0) on a width of 1 does nothing.
    if (field == value) return;
    field = value;
    update();
}

void TPanel::SetCaption(std::string_view caption) { Change(caption_, CutText(caption)); }
void TPanel::SetAlignment(TAlignment alignment) { Change(alignment_, alignment); }
void TPanel::SetBevelInner(TPanelBevel bevel) { Change(bevelInner_, bevel); }
void TPanel::SetBevelOuter(TPanelBevel bevel) { Change(bevelOuter_, bevel); }
void TPanel::SetBevelWidth(int width) { Change(bevelWidth_, std::max(1, width)); }
void TPanel::SetBorderStyle(TBorderStyle style) { Change(borderStyle_, style); }
void TPanel::SetBorderWidth(int width) { Change(borderWidth_, std::max(0, width)); }
void TPanel::SetColor(TColor color) { Change(color_, color); }
void TPanel::SetFontColor(TColor color) { Change(fontColor_, color); }

int TPanel::FrameThickness() const
{
    const int bevels = (bevelOuter_ != bvNone ? bevelWidth_ : 0) +
                       (bevelInner_ != bvNone ? bevelWidth_ : 0);
    // With a single border, both bevels at width 2 and a border width of 3, this gives 1 + 4 + 3 =
    // 8.
    return (borderStyle_ == bsSingle ? 1 : 0) + bevels + borderWidth_;
}

QRect TPanel::ClientInterior() const
{
    const int frame = FrameThickness();
    return rect().adjusted(frame, frame, -frame, -frame);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
    QRect edge = rect();
    if (borderStyle_ == bsSingle) {
        painter.setPen(ToQColor(clWindowText));
        // A one-pixel pen puts the right and bottom edges one pixel past the rectangle, hence the
        // smaller one.
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, edge, bevelOuter_, bevelWidth_);
    edge.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, edge, bevelInner_, bevelWidth_);
    if (caption_.empty()) return;
    painter.setPen(ToQColor(fontColor_));
    painter.setFont(font());
    painter.setClipRect(edge);
    painter.drawText(edge, int(ToQtAlignment(alignment_)) | Qt::TextSingleLine, TextToQt(caption_));
}
