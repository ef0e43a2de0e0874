/*
 * Carries out one page call by finding where the page begins, then laying it out from there.
 * StartLine and MaxLaidOut are kept in the page info, so a later call can start from what an
 * earlier one recorded. When the wanted page lies beyond MaxLaidOut, the pages before it go
 * through the same Prepare and LayOut callbacks with DrawPass 0, each recording the start of the
 * next.
 */
#include "paging_protocol.h"

#include "scrivora/preview/special_canvas.h"

#include <algorithm>
#include <exception>

namespace {

void LayOutPage(TListingContext& listing, TNEWPageInfo& info, const TPageLayout& layout, std::int16_t page)
{
    listing.State.CurrentLine = info.StartLine[static_cast<std::size_t>(page)];
    layout.LayOut(info, page);
    const std::int32_t next = listing.State.CurrentLine;
    // CurrentLine counts from 0: with 120 lines, a page that leaves it at 120 is the last. An
    // empty listing ends on its first page, since 0 > -1.
    info.LastPage = next > layout.LineCount - 1;
    // The last possible page returns before a start is stored for a page after it.
    if (page == kMaxListingPages) {
        info.ListingCut = info.ListingCut || !info.LastPage;
        info.LastPage = true;
        return;
    }
    info.StartLine[static_cast<std::size_t>(page + 1)] = next;
    if (page + 1 > info.MaxLaidOut) info.MaxLaidOut = static_cast<std::int16_t>(page + 1);
}

// Whatever a layout pass does, the next page call finds the run drawing the page it asked
// for, with the cursor and the canvas font as they were.
class LayoutPassScope {
public:
    LayoutPassScope(TListingContext& listing, TNEWPageInfo& info, TSpecialCanvas& canvas, std::int16_t page)
        : listing_(listing), info_(info), canvas_(canvas), font_(canvas.Font),
          cursorX_(listing.State.CursorX), cursorY_(listing.State.CursorY)
    {
        info_.DrawPass = 0;
        info_.SavedPage = page;
    }
    ~LayoutPassScope()
    {
        info_.DrawPass = 1;
        info_.PageNumber = info_.SavedPage;
        // On a normal exit RunListingPage prepares the page again, so cursor and font need no
        // restoring; an exception skips that step, and they are put back here.
        if (std::uncaught_exceptions() == 0) return;
        listing_.State.CursorX = cursorX_;
        listing_.State.CursorY = cursorY_;
        canvas_.Font.Assign(font_);
    }
    LayoutPassScope(const LayoutPassScope&) = delete;
    LayoutPassScope& operator=(const LayoutPassScope&) = delete;

private:
    TListingContext& listing_;
    TNEWPageInfo& info_;
    TSpecialCanvas& canvas_;
    TFont font_;
    std::int16_t cursorX_, cursorY_;
};

void LayOutPagesBefore(TListingContext& listing, TNEWPageInfo& info, TSpecialCanvas& SCanvas,
                       const TPageLayout& layout, std::int16_t page)
{
    const LayoutPassScope scope(listing, info, SCanvas, page);
    // With MaxLaidOut 3 and page 6, pages 3, 4 and 5 are laid out, which records the starts of 4,
    // 5 and 6.
    for (std::int16_t q = std::max<std::int16_t>(info.MaxLaidOut, 1); q < page; ++q) {
        info.PageNumber = q;
        layout.Prepare();
        LayOutPage(listing, info, layout, q);
    }
}

} // namespace

void RunListingPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas, const TPageLayout& layout)
{
    TNEWPageInfo& info = ListingPageInfo(Info);
    const std::int16_t page = info.PageNumber;
    if (page < 1 || page > kMaxListingPages) {
        info.LastPage = true;
        return;
    }
    layout.Prepare();
    if (info.MaxLaidOut < page) {
        LayOutPagesBefore(listing, info, SCanvas, layout, page);
        // The pages laid out moved the cursor and changed the font: the page begins afresh.
        layout.Prepare();
    }
    LayOutPage(listing, info, layout, page);
}
