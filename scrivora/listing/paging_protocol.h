#pragma once
// The paging protocol every listing page routine follows, so that any page can be asked for
// in any order: a page whose first line is not known yet has the pages before it laid out
// without drawing first; every page records where the next one begins.
#include "listing_context.h"
#include "new_page_info.h"

#include <cstdint>
#include <functional>

class TSpecialCanvas;

struct TPageLayout {
    // The first steps of every page call: geometry, base font, line height, a page's own fonts.
    std::function<void()> Prepare;
    // Lays out page `page` from listing.State.CurrentLine, drawing when the run's DrawPass is
    // 1, and leaves CurrentLine at the first line of the next page.
    std::function<void(TNEWPageInfo& info, std::int16_t page)> LayOut;
    std::int32_t LineCount = 0;
};

// One page call for Info.PageNumber. Pages above the last possible one touch no table and
// draw nothing; the last possible page ends the listing.
void RunListingPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas, const TPageLayout& layout);
