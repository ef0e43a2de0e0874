#include "gauge.h"

#include <QPainter>
#include <algorithm>

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetProgress(int progress)
{
    progress = std::clamp(progress, 0, 100);
    if (progress == progress_) return;
    progress_ = progress;
    update();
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
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pie = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(backColor_));
    painter.drawEllipse(pie);
    if (progress_ > 0) {
        painter.setBrush(ToQColor(foreColor_));
        // Qt counts angles anticlockwise from three o'clock, in sixteenths of a degree.
        painter.drawPie(pie, 90 * 16, -progress_ * 360 * 16 / 100);
    }
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(progress_));
}
