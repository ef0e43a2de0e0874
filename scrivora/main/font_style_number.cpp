/*
 * Converts between a style number, the TFontStyles set and the FontChoice record. In the number, 1
 * stands for bold, 2 for italic and 3 for both; numbers outside 0 to 3 leave a font's style
 * unchanged. AssignChoice carries a choice over to a TFont through StylesOf, so underline and
 * strikeout, which the number cannot express, are kept.
 */
#include "font_style_number.h"

namespace {

bool CodesStyle(std::int16_t number) { return number >= 0 && number <= 3; }

TFontStyles StyleOfNumber(std::int16_t number)
{
    return TFontStyles((number & 1 ? fsBold : 0) | (number & 2 ? fsItalic : 0));
}

} // namespace

void ApplyStyleNumber(TFont& font, std::int16_t number)
{
    if (CodesStyle(number)) font.SetStyle(StyleOfNumber(number));
}

void ApplyStyleNumber(FontChoice& font, std::int16_t number)
{
    if (!CodesStyle(number)) return;
    font.bold = number & 1;
    font.italic = number & 2;
    font.underline = font.strikeOut = false;
}

// Matches whole sets: bold with underline falls to the default and gives 0, not 1.
std::int16_t StyleNumber(TFontStyles style)
{
    switch (style) {
    case fsBold: return 1;
    case fsItalic: return 2;
    case fsBold | fsItalic: return 3;
    default: return 0;
    }
}

TFontStyles StylesOf(const FontChoice& font)
{
    return TFontStyles((font.bold ? fsBold : 0) | (font.italic ? fsItalic : 0) |
                       (font.underline ? fsUnderline : 0) | (font.strikeOut ? fsStrikeOut : 0));
}

void LoadChoice(FontChoice& font, const std::string& name, std::int16_t size, TColor color,
                std::int16_t style)
{
    font.name = name;
    font.size = size;
    font.color = color;
    // Given a number out of range, the choice keeps its earlier style flags.
    ApplyStyleNumber(font, style);
}

void AssignChoice(TFont& font, const FontChoice& choice)
{
    font.SetName(choice.name);
    font.SetSize(std::int16_t(choice.size));
    font.SetColor(choice.color);
    font.SetStyle(StylesOf(choice));
}
