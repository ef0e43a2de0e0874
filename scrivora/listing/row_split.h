#pragma once
// Measuring and cutting the text of a row. The canvas holds a width past 16 bits at the
// widest, 32767; a text too wide for its row is cut where a character ends.
#include <cstddef>
#include <string>
#include <string_view>

class TSpecialCanvas;

inline constexpr int kWidestText = 32767;

// The canvas's width of a piece of a text, 0 to 32767.
int TextWidthOf(TSpecialCanvas& SCanvas, std::string_view text);

// The length in bytes of the longest start of text that is at most room wide and ends where
// a character ends: a UTF-8 character when text reads as UTF-8, else a byte. At least one
// character, so that every row takes some of the text.
std::size_t FittingStart(TSpecialCanvas& SCanvas, std::string_view text, int room);
