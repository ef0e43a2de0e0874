#pragma once
// The form listing: the text form of a form file, objects and properties indented, values and binary data styled, the equals signs aligned.
#include "listing_context.h"

class TPageInfo;
class TSpecialCanvas;

void PrintPreview3PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas);
