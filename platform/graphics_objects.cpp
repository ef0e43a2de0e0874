/*
 * Keeps the properties of fonts, pens and brushes and turns fonts and pens into Qt objects.
 * Setters store the value and call OnChange even when it is the same as before; Assign calls it
 * once, after the last property is copied, so a listener sees the finished state. A font stores
 * only its height, and the point size is worked out from it and the resolution. ToQFont and ToQPen
 * build a new Qt object on each call.
 */
#include "graphics_objects.h"

#include "pascal_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <cmath>
#include <cstdlib>

namespace {

// Windows' MulDiv: a × b / c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c)
{
    // Half the divisor is added to the magnitude and the sign put back afterwards: 8 × 96 / 72 is
    // (768 + 36) / 72 = 11. The divisor must not be 0.
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long quotient = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -quotient : quotient);
}

QFont BaseQFont(const TFont& font)
{
    QFont qfont(TextToQt(font.Name()));
    qfont.setBold(font.Style() & fsBold);
    qfont.setItalic(font.Style() & fsItalic);
    qfont.setUnderline(font.Style() & fsUnderline);
    qfont.setStrikeOut(font.Style() & fsStrikeOut);
    // Text is laid out glyph by glyph, as the printer driver did; no pair kerning.
    qfont.setKerning(false);
    return qfont;
}

// A cell height (character plus internal leading) as the character height Qt sizes by.
int CharacterPixelsForCell(QFont qfont, int cellHeight)
{
    // The font is measured at a large size, where rounding hardly counts, and the result scaled
    // down: if 1000 pixels give a cell of 1250, a cell height of 20 needs 16 pixels.
    constexpr int reference = 1000;
    qfont.setPixelSize(reference);
    const QFontMetricsF metrics(qfont);
    const qreal cell = metrics.ascent() + metrics.descent();
    if (cell <= 0) return cellHeight;
    return std::max(1, static_cast<int>(std::lround(cellHeight * reference / cell)));
}

} // namespace

// Starts at 8 points, which is a height of -11 at 96 pixels per inch.
TFont::TFont(int pixelsPerInch)
    : height_(static_cast<std::int16_t>(-MulDiv(8, pixelsPerInch, 72))), pixelsPerInch_(pixelsPerInch)
{
}

// A copy that took OnChange along would report its own changes to the original's listener.
TFont::TFont(const TFont& other)
    : name_(other.name_), height_(other.height_), color_(other.color_), style_(other.style_),
      pixelsPerInch_(other.pixelsPerInch_)
{
}

void TFont::Assign(const TFont& source)
{
    name_ = source.name_;
    style_ = source.style_;
    color_ = source.color_;
    // Equal resolutions copy the height itself, which spares it the rounding to whole points. From
    // 96 to 600 per inch, -11 becomes 8 points and then -67.
    if (pixelsPerInch_ == source.pixelsPerInch_) height_ = source.height_;
    else height_ = static_cast<std::int16_t>(-MulDiv(source.Size(), pixelsPerInch_, 72));
    Changed();
}

void TFont::SetName(const std::string& name) { name_ = name; Changed(); }

// Negative for a cell height: 20 at 96 per inch gives -15, and SetSize(-15) leads back to 20.
// Rounding can shift a height on the way: -10 reads as 8 points, which sets -11.
std::int16_t TFont::Size() const
{
    return static_cast<std::int16_t>(-MulDiv(height_, 72, pixelsPerInch_));
}

void TFont::SetSize(std::int16_t points)
{
    SetHeight(static_cast<std::int16_t>(-MulDiv(points, pixelsPerInch_, 72)));
}

void TFont::SetHeight(std::int16_t height) { height_ = height; Changed(); }
void TFont::SetColor(TColor color) { color_ = color; Changed(); }
void TFont::SetStyle(TFontStyles style) { style_ = style; Changed(); }
void TFont::Changed() { if (OnChange) OnChange(); }

QFont TFont::ToQFont() const
{
    QFont qfont = BaseQFont(*this);
    // A height of 0 sets no size and leaves Qt's default.
    if (height_ < 0) qfont.setPixelSize(-height_);
    else if (height_ > 0) qfont.setPixelSize(CharacterPixelsForCell(qfont, height_));
    return qfont;
}

TFont FontFromQt(const QFont& font, TColor color)
{
    TFont result;
    result.SetName(TextFromQt(font.family()));
    // Qt reports no positive point size for a font sized in pixels; 16 pixels then count as 12
    // points.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / kScreenPixelsPerInch;
    result.SetSize(static_cast<std::int16_t>(std::lround(points)));
    result.SetStyle(static_cast<TFontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                             (font.underline() ? fsUnderline : 0) |
                                             (font.strikeOut() ? fsStrikeOut : 0)));
    result.SetColor(color);
    return result;
}

void TPen::Assign(const TPen& source)
{
    color_ = source.color_;
    width_ = source.width_;
    style_ = source.style_;
    mode_ = source.mode_;
    Changed();
}

void TPen::SetColor(TColor color) { color_ = color; Changed(); }
void TPen::SetWidth(std::int16_t width) { width_ = width; Changed(); }
void TPen::SetStyle(TPenStyle style) { style_ = style; Changed(); }
void TPen::SetMode(TPenMode mode) { mode_ = mode; Changed(); }

QPen TPen::ToQPen() const
{
    // Tested before the mode's colours, so a clear pen stays invisible even under pmBlack.
    if (style_ == TPenStyle::psClear || mode_ == TPenMode::pmNop) return QPen(Qt::NoPen);
    QColor color = ToQColor(color_);
    if (mode_ == TPenMode::pmBlack) color = Qt::black;
    else if (mode_ == TPenMode::pmWhite) color = Qt::white;
    QPen pen(color, std::max<int>(1, width_));
    switch (style_) {
    case TPenStyle::psDash: pen.setStyle(Qt::DashLine); break;
    case TPenStyle::psDot: pen.setStyle(Qt::DotLine); break;
    case TPenStyle::psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case TPenStyle::psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // Qt's default square cap would lengthen each line by half the pen's width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void TBrush::Assign(const TBrush& source)
{
    color_ = source.color_;
    style_ = source.style_;
    Changed();
}

void TBrush::SetColor(TColor color) { color_ = color; Changed(); }
void TBrush::SetStyle(TBrushStyle style) { style_ = style; Changed(); }
