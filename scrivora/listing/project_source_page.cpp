#include "project_source_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "word_slots.h"

#include "scrivora/preview/special_canvas.h"
#include "scrivora/source/text_helpers.h"

namespace {

void LayOutHeader(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    const TListingState& state = listing.State;
    DrawHeaderBlock(listing, SCanvas, draw, [&] {
        SCanvas.TextOut(state.LeftMargin, state.CursorY, listing.Model.MainFileName.str());
        TextOutRightAligned(SCanvas, static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin),
                            state.CursorY, ListingDateText(listing));
    });
}

// The words of one line, wrapped before the first word that would cross the right edge.
void LayOutLine(TListingContext& listing, TSpecialCanvas& SCanvas, const std::string& line, bool draw)
{
    TListingState& state = listing.State;
    SCanvas.Font.Assign(*listing.Fonts.Base);
    SplitIntoWordSlots(TrimText(line), state);
    state.CursorX = state.LeftMargin;
    for (std::int16_t k = 0; k < state.WordCount; ++k) {
        const std::string word = state.WordSlots[static_cast<std::size_t>(k)].Text + " ";
        if (draw) SCanvas.TextOut(state.CursorX, state.CursorY, word);
        state.CursorX = Advanced(state.CursorX, SCanvas.TextWidth(word));
        if (k + 1 < state.WordCount &&
            state.CursorX + SCanvas.TextWidth(state.WordSlots[static_cast<std::size_t>(k + 1)].Text + " ") > state.RightEdge) {
            state.CursorX = state.LeftMargin;
            state.CursorY = Advanced(state.CursorY, state.LineHeight);
        }
    }
    state.CursorY = Advanced(state.CursorY, state.LineHeight);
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
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t) {
        const bool draw = info.DrawPass == 1;
        LayOutHeader(listing, SCanvas, draw);
        const std::int32_t first = state.CurrentLine;
        // A page takes at least one line, so a sheet too short for any still moves on.
        while (state.CurrentLine < layout.LineCount && (state.CurrentLine == first || BodyRowFits(listing, SCanvas))) {
            LayOutLine(listing, SCanvas, lines[static_cast<std::size_t>(state.CurrentLine)], draw);
            ++state.CurrentLine;
        }
        ReserveFooter(listing);
        if (draw) LayOutFooter(listing, SCanvas);
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
