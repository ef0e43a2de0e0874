#include "bar_gauge.h"

#include <QPainter>
#include <algorithm>

TBarGauge::TBarGauge(QWidget* parent) : QWidget(parent) {}

void TBarGauge::SetMaxValue(int value)
{
    maxValue_ = std::max(value, minValue_);
    progress_ = std::min(progress_, maxValue_);
    update();
}

void TBarGauge::SetProgress(int value)
{
    progress_ = std::clamp(value, minValue_, maxValue_);
    update();
}

int TBarGauge::PercentDone() const
{
    const long long range = static_cast<long long>(maxValue_) - minValue_;
    if (range == 0) return 0;
    return static_cast<int>((static_cast<long long>(progress_) - minValue_) * 100 / range);
}

void TBarGauge::SetForeColor(TColor color)
{
    foreColor_ = color;
    update();
}

void TBarGauge::SetBackColor(TColor color)
{
    backColor_ = color;
    update();
}

void TBarGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect whole = rect();
    QRect bar = whole;
    bar.setWidth(whole.width() * PercentDone() / 100);
    painter.fillRect(whole, ToQColor(backColor_));
    painter.fillRect(bar, ToQColor(foreColor_));

    // The text takes the bar's colour over the empty part and the background's over the bar.
    const QString text = QString::number(PercentDone()) + QLatin1Char('%');
    painter.setFont(font());
    painter.setClipRect(whole.adjusted(bar.width(), 0, 0, 0));
    painter.setPen(ToQColor(foreColor_));
    painter.drawText(whole, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(ToQColor(backColor_));
    painter.drawText(whole, Qt::AlignCenter, text);
}
