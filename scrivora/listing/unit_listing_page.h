#pragma once
// The unit listing: a whole unit or the selected routines, each word in the font of its role, with line numbers, wrapping, page breaks, gap and separator rows, and the index entries of its routines.
#include "listing_context.h"

class TPageInfo;
class TSpecialCanvas;

void PrintPreview2PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas);
