#pragma once
// The index of routines: every entry the unit listings collected, sorted, with unit, line and page, under letter headings.
#include "listing_context.h"

class TPageInfo;
class TSpecialCanvas;

void PrintPreview5PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas);
