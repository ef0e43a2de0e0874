#pragma once
// Splitting a line into the word slots: every blank ends a word, so n blanks in a row give
// n − 1 empty words and the gap keeps its width.
#include "listing_context.h"

#include <string_view>

// Fills slots 0 to WordCount − 1 with the words of text, each of style wsBase. Words beyond
// the slots' room stay together, blanks included, in the last slot: nothing is lost.
void SplitIntoWordSlots(std::string_view text, TListingState& state);
