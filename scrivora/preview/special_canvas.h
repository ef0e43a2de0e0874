#pragma once
// The only drawing surface a page source sees. Every position and size is in printer units
// from the corner of the sheet, and text is always measured with the printer's font metrics,
// so a page laid out for the screen breaks where the printed page does. Three modes: preview
// (drawing on a display canvas mapped to printer units), print (drawing on the printer) and
// measure-only (drawing nothing).
#include "platform/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

class TPrinter;

class TSpecialCanvas {
public:
    static constexpr std::uint8_t kPreviewMode = 0, kPrintMode = 1, kMeasureMode = 2;

    // Name only labels the surface for its user.
    explicit TSpecialCanvas(const std::string& Name);
    TSpecialCanvas(const TSpecialCanvas&) = delete;
    TSpecialCanvas& operator=(const TSpecialCanvas&) = delete;

    std::int16_t PageWidth = 0, PageHeight = 0;           // the physical sheet
    std::int16_t PixelsPerInchX = 0, PixelsPerInchY = 0;
    std::int16_t OffsetLeft = 0, OffsetTop = 0;           // sheet edge to printable area
    std::int16_t PrintRight = 0, PrintBottom = 0;         // printable area's far edges
    std::uint8_t Mode() const { return mode_; }

    // Setting any property of these reaches the target canvas at once.
    TFont Font;
    TBrush Brush;
    TPen Pen;
    std::int32_t CopyMode = SRCCOPY;
    TCanvas* DisplayCanvas() const { return displayCanvas_; }

    void InitPageMetrics();
    void BeginDisplay(TCanvas& canvas);
    void BeginPrinting();
    void BeginPaginating();

    std::int16_t InchesToDeviceX(float inches) const;
    std::int16_t InchesToDeviceY(float inches) const;

    void SetFont(const TFont& font);
    void TextOut(std::int16_t X, std::int16_t Y, const std::string& text);
    std::int16_t TextWidth(const std::string& text);
    std::int16_t TextHeight(const std::string& text);
    void MoveTo(std::int16_t X, std::int16_t Y);
    void LineTo(std::int16_t X, std::int16_t Y);

    // True when colour, size in points, name (exactly) and style agree.
    static bool FontsEqual(const TFont& a, const TFont& b);

private:
    void FontChanged();
    void BrushChanged();
    void PenChanged();
    void SyncPrinterFont();
    void CheckPrinterFont();
    void CheckMeasuringFont();
    void HandObjectsTo(TCanvas& canvas);
    TCanvas& PrinterCanvas();

    TPrinter& printer_;
    std::uint8_t mode_ = kPrintMode;
    TCanvas* displayCanvas_ = nullptr;
    std::vector<int> offsets_;   // where each character of a preview text goes
};
