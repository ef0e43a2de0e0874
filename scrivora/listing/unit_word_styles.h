#pragma once
// The word styles of the unit listing: comment, quote and message-call tracking across words,
// lines and pages, reserved words among the candidates the user's list names, their casing,
// the section words, the routine names, and each word drawn in the font of its style.
#include "listing_context.h"
#include "nesting_rules.h"

#include <functional>
#include <string_view>

class TSpecialCanvas;

// The keyword rules run for each word outside comments and quoted text.
using TWordRules = std::function<void(TListingContext&, const TRuleWord&, const TRoutineHeadingHandler&)>;

// The section-word font for this page: the reserved-word font with the look RStyle gives it.
void PrepareSectionFont(TListingContext& listing);

// Classifies slot k of the line, whose text from this word on is rest, updates the comment,
// quote and message-call flags, and runs the keyword rules for a word outside them.
void AnalyseWord(TListingContext& listing, std::int16_t k, std::string_view rest, const TWordRules& rules,
                 const TRoutineHeadingHandler& onHeading);

// The font a style is drawn in; nullptr for a code no style has.
const TFont* FontOfStyle(const TListingContext& listing, std::int16_t style);

// Puts the font of the style on the canvas; a code no style has leaves the font as it is.
void ApplyWordFont(const TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t style);

// Whether the line's first word, exactly as it stands now, makes it a section line: its words
// are written without their blank, so the underline of a section word stops at the word.
bool IsSectionLine(const TListingState& state);
