#pragma once
// A drawing surface with the class library's canvas rules: its own font, pen and brush,
// a current pen position, text placed by the top-left corner of its cell, and text measured
// with the metrics of the device it is bound to. Drawing goes to a painter only while one is
// attached; without one the canvas still measures.
#include "platform/graphics_objects.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>

class QPainter;
class QPaintDevice;

inline constexpr std::int32_t SRCCOPY = 0x00CC0020;
enum class TBackgroundMode : std::uint8_t { Opaque, Transparent };

class TCanvas {
public:
    // Fonts are measured on measureDevice (nullptr: the screen) and count their points at
    // pixelsPerInch.
    explicit TCanvas(const QPaintDevice* measureDevice = nullptr, int pixelsPerInch = kScreenPixelsPerInch);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;
    TPen Pen;
    TBrush Brush;
    std::int32_t CopyMode = SRCCOPY;

    // The painter that drawing goes to; nullptr stops drawing.
    void SetPainter(QPainter* painter);
    QPainter* Painter() const { return painter_; }
    void SetBackgroundMode(TBackgroundMode mode) { background_ = mode; }
    // Binds the canvas to another device (after a printer change).
    void Rebind(const QPaintDevice* measureDevice, int pixelsPerInch);

    void TextOut(int x, int y, const std::string& text);
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    int TextWidth(const std::string& text);
    // The unrounded advance of the text: where the text after it begins.
    double TextAdvance(const std::string& text);
    int TextHeight(const std::string& text);

private:
    const QFont& DeviceFont();
    const QFontMetricsF& Metrics();
    void ApplyPen();

    const QPaintDevice* measureDevice_;
    QPainter* painter_ = nullptr;
    TBackgroundMode background_ = TBackgroundMode::Opaque;
    QPoint penPos_;
    std::optional<QFont> deviceFont_;
    std::optional<QFontMetricsF> metrics_;
    bool fontOnPainter_ = false;
    bool penOnPainter_ = false;
};
