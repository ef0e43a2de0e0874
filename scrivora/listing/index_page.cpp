#include "index_page.h"

#include "page_geometry.h"
#include "paging_protocol.h"

// Not laid out yet: one empty page.
void PrintPreview5PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    TPageLayout layout;
    layout.Prepare = [&] { PreparePageGeometry(listing, SCanvas); };
    layout.LayOut = [&](TNEWPageInfo&, std::int16_t) { listing.State.CurrentLine = layout.LineCount; };
    RunListingPage(listing, Info, SCanvas, layout);
}
