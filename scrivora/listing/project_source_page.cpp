/*
 * Lays out the project source as pages of wrapped words between a header and a footer. The entry
 * point gives RunListingPage two callbacks, and the run's DrawPass decides whether a pass draws.
 * Each body line is split into the word slots of the shared listing state, then wrapped from
 * there, while CursorY carries the vertical position from step to step.
 */
#include "project_source_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "word_slots.h"
#include "wrapped_rows.h"

#include "scrivora/preview/special_canvas.h"
#include "scrivora/source/text_helpers.h"

namespace {

void LayOutHeader(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    const TListingState& state = listing.State;
    DrawHeaderBlock(listing, SCanvas, draw, [&] {
        // The middle text is empty, so just the left and right items are drawn.
        const TFurnitureRow row =
            ArrangeFurnitureRow(listing, SCanvas, static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin),
                                {listing.Model.MainFileName.str(), {}, ListingDateText(listing)});
        DrawFurnitureItem(listing, SCanvas, row.left);
        DrawFurnitureItem(listing, SCanvas, row.right);
    });
}

// The words of one line from the row the page takes it up at, wrapped before the first word
// that would cross the right edge; every row starts at the left margin.
void LayOutLine(TListingContext& listing, TSpecialCanvas& SCanvas, TRowFlow& flow, const std::string& line)
{
    TListingState& state = listing.State;
    // Trimming drops the line's own indent, and the split replaces the words of the line before.
    SplitIntoWordSlots(TrimText(line), state);
    LayOutWrappedWords(listing, SCanvas, flow, [&] { return state.LeftMargin; });
    // A finished line moves the cursor down to a fresh row; when the flow has stopped, the cursor
    // stays put.
    if (!flow.Stopped()) state.CursorY = Advanced(state.CursorY, state.LineHeight);
}

void LayOutFooter(TListingContext& listing, TSpecialCanvas& SCanvas)
{
    TListingState& state = listing.State;
    state.CursorY = static_cast<std::int16_t>(SCanvas.PageHeight - state.BottomMargin);
    SCanvas.SetFont(*listing.Fonts.Header);
    DrawRuleAtCursor(listing, SCanvas, true);
    state.CursorY = Advanced(state.CursorY, 8);
    SCanvas.TextOut(state.LeftMargin, state.CursorY, "Project Listing");
}

} // namespace

void PrintPreview1PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    const TStringList& lines = listing.Model.ProjectSourceLines;
    TListingState& state = listing.State;
    TPageLayout layout;
    layout.LineCount = static_cast<std::int32_t>(lines.Count());
    layout.Prepare = [&] { PreparePageGeometry(listing, SCanvas); };
    // The callbacks hold references to locals of this function, which works because RunListingPage
    // calls them before it returns.
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t page) {
        const bool draw = info.DrawPass == 1;
        LayOutHeader(listing, SCanvas, draw);
        LayOutBodyLines(listing, SCanvas, info, page, layout.LineCount, [&](TRowFlow& flow) {
            LayOutLine(listing, SCanvas, flow, lines[static_cast<std::size_t>(state.CurrentLine)]);
        });
        // This follows the body, which is therefore laid out before the margin grows, and precedes
        // the footer, whose position is reckoned from the grown margin.
        ReserveFooter(listing);
        if (draw) LayOutFooter(listing, SCanvas);
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
