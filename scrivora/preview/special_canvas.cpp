/*
 * Draws and measures a page in printer units, sending the output to a display canvas, to the
 * printer or nowhere, depending on the mode. One of the Begin methods picks the mode and hands the
 * current font, brush, pen and copy mode to the target. Text is measured on the printer's canvas
 * in every mode, so Font is kept in step with the printer's font before each measurement. In
 * preview the display font is in turn derived from the printer's.
 */
#include "special_canvas.h"

#include "preview_exceptions.h"

#include "platform/pascal_text.h"
#include "platform/printer.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>

namespace {

// Round(resolution × inches) with the product in extended precision, halves to the even
// neighbour, kept as a 16-bit value.
std::int16_t RoundToDevice(std::int16_t pixelsPerInch, float inches)
{
    // The product is exact in long double where that type has a 64-bit mantissa, so a half is a
    // true half: 300 × 0.125 = 37.5 gives 38, and 300 × 0.375 = 112.5 gives 112.
    const long double product = static_cast<long double>(pixelsPerInch) * static_cast<long double>(inches);
    const int savedRounding = std::fegetround();
    // llrint follows the thread's current rounding mode, so the mode is set for this call and then
    // put back.
    std::fesetround(FE_TONEAREST);
    const long long rounded = std::llrint(product);
    std::fesetround(savedRounding);
    // Keeps the low 16 bits, unlike Held16: 600 × 60 = 36000 comes out as -29536.
    return Low16(static_cast<std::int32_t>(rounded));
}

// A length held at the ends of the 16-bit range: a text too wide for it stays wide.
std::int16_t Held16(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

} // namespace

TSpecialCanvas::TSpecialCanvas(const std::string&) : printer_(Printer())
{
    // Named before OnChange is connected, so no handler runs yet; InitPageMetrics then brings the
    // printer's font into line.
    Font.SetName("Arial");
    Font.OnChange = [this] { FontChanged(); };
    Brush.OnChange = [this] { BrushChanged(); };
    Pen.OnChange = [this] { PenChanged(); };
    InitPageMetrics();
}

TCanvas& TSpecialCanvas::PrinterCanvas() { return printer_.Canvas(); }

// Copies the printer's metrics into the fields, which stay as they are until the next call. The
// far edges count from the sheet's corner: an offset of 100 and a printable width of 4760 give a
// PrintRight of 4860.
void TSpecialCanvas::InitPageMetrics()
{
    const PageMetrics metrics = printer_.Metrics();
    PixelsPerInchX = metrics.pixelsPerInchX;
    PixelsPerInchY = metrics.pixelsPerInchY;
    OffsetLeft = metrics.offsetLeft;
    OffsetTop = metrics.offsetTop;
    PageWidth = metrics.pageWidth;
    PageHeight = metrics.pageHeight;
    PrintRight = static_cast<std::int16_t>(OffsetLeft + metrics.printableWidth);
    PrintBottom = static_cast<std::int16_t>(OffsetTop + metrics.printableHeight);
    SyncPrinterFont();
    CheckPrinterFont();
}

void TSpecialCanvas::HandObjectsTo(TCanvas& canvas)
{
    canvas.Font.Assign(Font);
    canvas.Brush.Assign(Brush);
    canvas.Pen.Assign(Pen);
    canvas.CopyMode = CopyMode;
}

// The canvas is kept by pointer and must outlive the preview drawing: pen, brush and font changes
// go on reaching it until BeginPrinting or BeginPaginating lets go of it.
void TSpecialCanvas::BeginDisplay(TCanvas& canvas)
{
    mode_ = kPreviewMode;
    displayCanvas_ = &canvas;
    HandObjectsTo(canvas);
    // Comes last because it needs the mode and the canvas set, and it replaces the font just
    // handed over with one derived from the printer's.
    CheckPrinterFont();
}

void TSpecialCanvas::BeginPrinting()
{
    mode_ = kPrintMode;
    displayCanvas_ = nullptr;
    HandObjectsTo(PrinterCanvas());
    // Printed text then leaves what lies behind its characters untouched.
    PrinterCanvas().SetBackgroundMode(TBackgroundMode::Transparent);
}

void TSpecialCanvas::BeginPaginating()
{
    mode_ = kMeasureMode;
    displayCanvas_ = nullptr;
    // Nothing is drawn in this mode, but the printer canvas still needs the font for measuring.
    HandObjectsTo(PrinterCanvas());
}

std::int16_t TSpecialCanvas::InchesToDeviceX(float inches) const { return RoundToDevice(PixelsPerInchX, inches); }
std::int16_t TSpecialCanvas::InchesToDeviceY(float inches) const { return RoundToDevice(PixelsPerInchY, inches); }

void TSpecialCanvas::SetFont(const TFont& font)
{
    Font.Assign(font);
    // Assigned without the FontsEqual test of SyncPrinterFont, so differences that test does not
    // look at reach the printer too.
    PrinterCanvas().Font.Assign(font);
    CheckPrinterFont();
}

void TSpecialCanvas::FontChanged()
{
    SyncPrinterFont();
    CheckPrinterFont();
}

void TSpecialCanvas::PenChanged()
{
    if (displayCanvas_) displayCanvas_->Pen.Assign(Pen);
    PrinterCanvas().Pen.Assign(Pen);
}

void TSpecialCanvas::BrushChanged()
{
    if (displayCanvas_) displayCanvas_->Brush.Assign(Brush);
    PrinterCanvas().Brush.Assign(Brush);
}

bool TSpecialCanvas::FontsEqual(const TFont& a, const TFont& b)
{
    // Height is not compared, so fonts that differ only in it count as equal and SyncPrinterFont
    // leaves the printer's font alone.
    return a.Color() == b.Color() && a.Size() == b.Size() && a.Name() == b.Name() && a.Style() == b.Style();
}

void TSpecialCanvas::SyncPrinterFont()
{
    TCanvas& printerCanvas = PrinterCanvas();
    if (FontsEqual(printerCanvas.Font, Font)) return;
    printerCanvas.Font.Assign(Font);
    printerCanvas.TextHeight("J");   // selects the new font on the printer at once
}

// Does its work in preview mode only, where displayCanvas_ is set. The display takes over the
// printer's font with the height made positive: -50 on the printer becomes 50 on the display.
void TSpecialCanvas::CheckPrinterFont()
{
    if (mode_ != kPreviewMode) return;
    const TFont& printerFont = PrinterCanvas().Font;
    if (printerFont.Height() > 0) throw PreviewException("Printer Font corrupted (Font.Height > 0)");
    displayCanvas_->Font.Assign(printerFont);
    displayCanvas_->Font.SetHeight(static_cast<std::int16_t>(std::abs(printerFont.Height())));
}

void TSpecialCanvas::CheckMeasuringFont()
{
    // Runs before every measurement and in every mode, as the printer's canvas is shared and its
    // font may have been changed elsewhere.
    SyncPrinterFont();
    if (PrinterCanvas().Font.Height() > 0) throw PreviewException("Printer Font corrupted (Font.Height is > 0)");
}

void TSpecialCanvas::TextOut(std::int16_t X, std::int16_t Y, const std::string& text)
{
    if (mode_ == kPrintMode) {
        SyncPrinterFont();
        PrinterCanvas().TextOut(X, Y, text);
        return;
    }
    if (mode_ != kPreviewMode) return;
    // Each character goes where the printer puts it: at the running sum of the printer's
    // advances, rounded once, so a line does not drift from the printed one by the
    // rounding of every single character. The run is drawn at once.
    CheckMeasuringFont();
    PrinterCanvas().CharacterOffsets(text, offsets_);
    displayCanvas_->TextOutAt(X, Y, text, offsets_);
    // CheckPrinterFont sets a height without a minus sign, so a negative one means the display
    // font was changed by another route.
    if (displayCanvas_->Font.Height() < 0)
        throw PreviewException("Display Canvas Font has been corrupted.\r\nFont Height is < 0");
}

std::int16_t TSpecialCanvas::TextWidth(const std::string& text)
{
    CheckMeasuringFont();
    // A width of 40000 is reported as 32767; a plain cast would make it -25536, and a line too
    // long would seem to fit.
    return Held16(PrinterCanvas().TextWidth(text));
}

std::int16_t TSpecialCanvas::TextHeight(const std::string& text)
{
    CheckMeasuringFont();
    return Held16(PrinterCanvas().TextHeight(text));
}

void TSpecialCanvas::MoveTo(std::int16_t X, std::int16_t Y)
{
    if (mode_ == kPrintMode) PrinterCanvas().MoveTo(X, Y);
    else if (mode_ == kPreviewMode) displayCanvas_->MoveTo(X, Y);
}

void TSpecialCanvas::LineTo(std::int16_t X, std::int16_t Y)
{
    if (mode_ == kPrintMode) {
        // Set again for each line, so the line has this pen even if other code changed the shared
        // printer canvas in between.
        PrinterCanvas().Pen.Assign(Pen);
        PrinterCanvas().LineTo(X, Y);
    } else if (mode_ == kPreviewMode) {
        displayCanvas_->LineTo(X, Y);
    }
}
