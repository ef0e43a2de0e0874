#pragma once
// Font, pen and brush as the class library keeps them: plain property holders that report
// every change through OnChange, so a canvas that owns one can pass the change on at once.
#include "platform/color.h"

#include <cstdint>
#include <functional>
#include <string>

class QFont;
class QPen;

// The resolution that fonts not bound to a device count their points in.
inline constexpr int kScreenPixelsPerInch = 96;

using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// Height < 0 is the character height in device units, Height > 0 the cell height (character
// plus internal leading); Size is in points at the font's PixelsPerInch.
class TFont {
public:
    explicit TFont(int pixelsPerInch = kScreenPixelsPerInch);
    TFont(const TFont& other);             // copies the properties, not OnChange
    TFont& operator=(const TFont&) = delete;

    // Copies name, style, colour and height; when the two resolutions differ the point size
    // is kept instead, so the font looks the same size on the new device.
    void Assign(const TFont& source);

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    std::int16_t Size() const;
    void SetSize(std::int16_t points);
    std::int16_t Height() const { return height_; }
    void SetHeight(std::int16_t height);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    int PixelsPerInch() const { return pixelsPerInch_; }
    // Rebinds the font to a device resolution; the height in device units is kept.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

    // A Qt font with the pixel size this font's height gives on its device.
    QFont ToQFont() const;

    std::function<void()> OnChange;

private:
    void Changed();

    std::string name_ = "MS Sans Serif";
    std::int16_t height_;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    int pixelsPerInch_;
};

// A Qt font (a panel's or a dialog's) as a font of the given colour.
TFont FontFromQt(const QFont& font, TColor color);

enum class TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum class TPenMode : std::uint8_t { pmCopy, pmBlack, pmWhite, pmNop };

class TPen {
public:
    TPen() = default;
    TPen(const TPen& other) : color_(other.color_), width_(other.width_), style_(other.style_), mode_(other.mode_) {}
    TPen& operator=(const TPen&) = delete;
    void Assign(const TPen& source);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    std::int16_t Width() const { return width_; }
    void SetWidth(std::int16_t width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode);

    // The Qt pen this one draws with; widths below 1 draw one unit wide.
    QPen ToQPen() const;

    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }

    TColor color_ = clBlack;
    std::int16_t width_ = 1;
    TPenStyle style_ = TPenStyle::psSolid;
    TPenMode mode_ = TPenMode::pmCopy;
};

enum class TBrushStyle : std::uint8_t { bsSolid, bsClear };

class TBrush {
public:
    TBrush() = default;
    TBrush(const TBrush& other) : color_(other.color_), style_(other.style_) {}
    TBrush& operator=(const TBrush&) = delete;
    void Assign(const TBrush& source);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);

    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }

    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
};
