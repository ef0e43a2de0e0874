#pragma once
// The keyword rules of the unit listing: they indent every line by block nesting, realign
// else, except and finally, ask for gap rows and separator rows, and recognise the routine
// headings that reset the nesting and feed the index.
#include "listing_context.h"

#include <functional>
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

void ApplyNestingRules(TListingContext& listing, const TRuleWord& word, const TRoutineHeadingHandler& onHeading);
