/*
 * Paints a value's share of its range as a bar or a pie. The setters keep the progress between
 * minimum and maximum and ask for a repaint; paintEvent then picks the painter by kind. Both
 * painters take their figure from PercentDone, so shape and text agree.
 */
#include "gauge.h"

#include <QPainter>
#include <algorithm>

TGauge::TGauge(TGaugeKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

void TGauge::SetMaxValue(int value)
{
    // The maximum is settled first, since the progress is cut to it: progress 80 under a new
    // maximum of 50 becomes 50.
    maxValue_ = std::max(value, minValue_);
    progress_ = std::min(progress_, maxValue_);
    update();
}

void TGauge::SetProgress(int value)
{
    value = std::clamp(value, minValue_, maxValue_);
    if (value == progress_) return;
    progress_ = value;
    update();
}

int TGauge::PercentDone() const
{
    // Widened so that neither the difference nor the multiplication by 100 overflows an int.
    const long long range = static_cast<long long>(maxValue_) - minValue_;
    if (range == 0) return 0;
    return static_cast<int>((static_cast<long long>(progress_) - minValue_) * 100 / range);
}

void TGauge::SetForeColor(TColor color)
{
    foreColor_ = color;
    update();
}

void TGauge::SetBackColor(TColor color)
{
    backColor_ = color;
    update();
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (kind_ == gkPie)
        PaintPie(painter);
    else
        PaintBar(painter);
}

void TGauge::PaintBar(QPainter& painter) const
{
    const QRect whole = rect();
    QRect bar = whole;
    bar.setWidth(whole.width() * PercentDone() / 100);
    painter.fillRect(whole, ToQColor(backColor_));
    painter.fillRect(bar, ToQColor(foreColor_));

    // The text takes the bar's colour over the empty part and the background's over the bar.
    const QString text = QString::number(PercentDone()) + QLatin1Char('%');
    painter.setFont(font());
    // The same text is drawn twice in the same place, each time clipped to one part, so a digit
    // across the bar's edge changes colour there.
    painter.setClipRect(whole.adjusted(bar.width(), 0, 0, 0));
    painter.setPen(ToQColor(foreColor_));
    painter.drawText(whole, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(ToQColor(backColor_));
    painter.drawText(whole, Qt::AlignCenter, text);
}

void TGauge::PaintPie(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pie = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(backColor_));
    painter.drawEllipse(pie);
    if (PercentDone() > 0) {
        // At 25 percent the span is -25 * 5760 / 100 = -1440, a quarter turn clockwise.
        painter.setBrush(ToQColor(foreColor_));
        // Qt counts angles anticlockwise from three o'clock, in sixteenths of a degree.
        painter.drawPie(pie, 90 * 16, -PercentDone() * 360 * 16 / 100);
    }
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(PercentDone()));
}
