#pragma once
// The keyword rules of the unit listing: they indent every line by block nesting, realign
// else, except and finally, ask for gap rows and separator rows, and recognise the routine
// headings that reset the nesting and feed the index.
#include "listing_context.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the rules see of one word outside comments and quoted text.
struct TRuleWord {
    std::int16_t k = 0;                  // its slot, 0 for the first word of the line
    std::string_view w;                  // its lower-case form
    const std::string* previous = nullptr;        // slot k − 1 as it stands now, if any
    const std::string* beforePrevious = nullptr;  // slot k − 2, if any
    std::string_view rest;               // this word and the rest of the line
};

// Called when a line is recognised as a routine heading, with the heading keyword in lower case.
using TRoutineHeadingHandler = std::function<void(std::string_view keyword)>;

// The rules of one word, in their fixed order. Levels are counted however deep they go, so
// every close finds its open; the realignment columns are kept for levels 0 to 16 only.
void ApplyNestingRules(TListingContext& listing, const TRuleWord& word, const TRoutineHeadingHandler& onHeading);

// An x for the start of a line, held back from the right edge: however deep the nesting, a
// line starts no further than three quarters across the text column, so its words stay on
// the sheet.
std::int16_t IndentColumn(const TListingState& state, std::int32_t x);
// The column of nesting level `level`: the left margin and one indent step per level.
std::int16_t LevelColumn(const TListingState& state, std::int32_t level);
