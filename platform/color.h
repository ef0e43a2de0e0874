#pragma once
// Colours as 32-bit values laid out $00BBGGRR; negative values name system colours.
#include <cstdint>

class QColor;

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                        clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                        clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                        clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                        clWhite = 0xFFFFFF;

// System colours: the high bit set, the low byte the index of the Windows colour.
inline constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | unsigned(index)); }
inline constexpr TColor clWindow = SystemColor(5), clWindowText = SystemColor(8),
                        clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                        clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16),
                        clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                        clBtnHighlight = SystemColor(20);

// System colours are taken from the application's palette.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
