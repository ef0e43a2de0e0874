#include "canvas.h"

#include "pascal_text.h"

#include <QPainter>
#include <cmath>

TCanvas::TCanvas(const QPaintDevice* measureDevice, int pixelsPerInch)
    : Font(pixelsPerInch), measureDevice_(measureDevice)
{
    Font.OnChange = [this] {
        deviceFont_.reset();
        metrics_.reset();
        fontOnPainter_ = false;
    };
    Pen.OnChange = [this] { penOnPainter_ = false; };
}

void TCanvas::SetPainter(QPainter* painter)
{
    painter_ = painter;
    fontOnPainter_ = false;
    penOnPainter_ = false;
}

void TCanvas::Rebind(const QPaintDevice* measureDevice, int pixelsPerInch)
{
    measureDevice_ = measureDevice;
    Font.SetPixelsPerInch(pixelsPerInch);
    Font.OnChange();
}

const QFont& TCanvas::DeviceFont()
{
    if (!deviceFont_) {
        const QFont font = Font.ToQFont();
        // Bound to the device so that it measures with the device's own font metrics.
        deviceFont_ = measureDevice_ ? QFont(font, measureDevice_) : font;
    }
    return *deviceFont_;
}

const QFontMetricsF& TCanvas::Metrics()
{
    if (!metrics_) metrics_.emplace(DeviceFont());
    return *metrics_;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    if (!painter_ || text.empty()) return;
    const QString qtext = TextToQt(text);
    const QFontMetricsF& metrics = Metrics();
    if (!fontOnPainter_) {
        painter_->setFont(DeviceFont());
        fontOnPainter_ = true;
    }
    if (background_ == TBackgroundMode::Opaque && Brush.Style() == TBrushStyle::bsSolid)
        painter_->fillRect(QRectF(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                           ToQColor(Brush.Color()));
    painter_->setPen(ToQColor(Font.Color()));
    penOnPainter_ = false;
    painter_->drawText(QPointF(x, y + metrics.ascent()), qtext);
}

void TCanvas::ApplyPen()
{
    if (penOnPainter_) return;
    painter_->setPen(Pen.ToQPen());
    penOnPainter_ = true;
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (painter_) {
        ApplyPen();
        painter_->drawLine(penPos_, to);
    }
    penPos_ = to;
}

int TCanvas::TextWidth(const std::string& text)
{
    if (text.empty()) return 0;
    return static_cast<int>(std::lround(Metrics().horizontalAdvance(TextToQt(text))));
}

double TCanvas::TextAdvance(const std::string& text)
{
    return text.empty() ? 0.0 : Metrics().horizontalAdvance(TextToQt(text));
}

int TCanvas::TextHeight(const std::string&)
{
    return static_cast<int>(std::lround(Metrics().height()));
}
