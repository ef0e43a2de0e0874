#pragma once
// The unit listing: a whole unit or the selected routines, each word in the font of its role, with line numbers, wrapping, page breaks, gap and separator rows, and the index entries of its routines.
#include "listing_context.h"
#include "unit_word_styles.h"

class TPageInfo;
class TSpecialCanvas;

void PrintPreview2PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas);

// The same page with the keyword rules given: the page cycle can be run with a rule set of
// the caller's.
void PrintUnitListingPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas, const TWordRules& rules);
