#pragma once
// The routine list: the items of the routine list, their heading keywords styled, wrapped under their first word.
#include "listing_context.h"

class TPageInfo;
class TSpecialCanvas;

void PrintPreview4PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas);
