#pragma once
// The 16 standard colours in the order of the Windows palette, each named as its colour
// constant is without the leading "cl".
#include "platform/color.h"

#include <array>

struct StandardColor {
    TColor value;
    const char* name;
};

inline constexpr std::array<StandardColor, 16> kStandardColors{{
    {clBlack, "Black"}, {clMaroon, "Maroon"}, {clGreen, "Green"}, {clOlive, "Olive"},
    {clNavy, "Navy"}, {clPurple, "Purple"}, {clTeal, "Teal"}, {clGray, "Gray"},
    {clSilver, "Silver"}, {clRed, "Red"}, {clLime, "Lime"}, {clYellow, "Yellow"},
    {clBlue, "Blue"}, {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"}, {clWhite, "White"},
}};
