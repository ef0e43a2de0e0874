#pragma once
// Measuring and cutting the text of a row. The canvas keeps a width in 16 bits, so a width
// past them reads as the widest; a text too wide for its row is cut where a character ends.
#include <cstddef>
#include <string>
#include <string_view>

class TSpecialCanvas;

inline constexpr int kWidestText = 32767;

// The width of text, 0 to 32767: a text the canvas measures past the 16 bits of a position
// reads as 32767.
int HeldTextWidth(TSpecialCanvas& SCanvas, const std::string& text);
int HeldTextWidth(TSpecialCanvas& SCanvas, std::string_view text);

// The length in bytes of the longest start of text that is at most room wide and ends where
// a character ends: a UTF-8 character when text reads as UTF-8, else a byte. At least one
// character, so that every row takes some of the text.
std::size_t FittingStart(TSpecialCanvas& SCanvas, std::string_view text, int room);
