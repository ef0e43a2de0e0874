#pragma once
// Splitting a line into the word slots: every blank ends a word, so n blanks in a row give
// n − 1 empty words and the gap keeps its width.
#include "listing_context.h"

#include <cstddef>
#include <string_view>

class TSpecialCanvas;

// Fills slots 0 to WordCount − 1 with the words of text, each of style wsBase. Words beyond
// the slots' room stay together, blanks included, in the last slot: nothing is lost.
void SplitIntoWordSlots(std::string_view text, TListingState& state);

// How many bytes at the start of text fit in width, measured in the canvas font: whole
// characters when text is valid UTF-8 (as it is shown), and at least one character, so that
// a word split over rows draws no half character and always moves on.
std::size_t FittingPrefix(TSpecialCanvas& SCanvas, std::string_view text, int width);
