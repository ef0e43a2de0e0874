#pragma once
// The project source listing: the lines of the opened project file under a header of its
// file name and the date, above the footer "Project Listing".
#include "listing_context.h"

class TPageInfo;
class TSpecialCanvas;

void PrintPreview1PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas);
