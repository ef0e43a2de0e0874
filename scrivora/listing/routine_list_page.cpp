#include "routine_list_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "word_slots.h"

#include "scrivora/preview/special_canvas.h"
#include "scrivora/source/text_helpers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> kHeadingKeywords{"function", "procedure", "object", "constructor",
                                                           "destructor"};

// The first word of an item in the reserved-word font when it is a heading keyword that the
// reserved-word list holds exactly as written in lower case.
void StyleHeadingKeyword(const TListingContext& listing, TWordSlot& first)
{
    const std::string lower = LowerCase(first.Text);
    if (std::find(kHeadingKeywords.begin(), kHeadingKeywords.end(), lower) == kHeadingKeywords.end()) return;
    const auto& words = listing.ReservedWords;
    const auto found = std::find(words.begin(), words.end(), lower);
    if (found == words.end()) return;
    first.Style = wsReserved;
    if (listing.Options.Reserve == 1) first.Text = UpperCase(*found);
    else if (listing.Options.Reserve == 2) first.Text = LowerCase(*found);
}

// One item: its words from the left margin; a word that would cross the right edge starts a
// row under the text after the item's first word.
void LayOutItem(TListingContext& listing, TSpecialCanvas& SCanvas, const std::string& item, bool draw)
{
    TListingState& state = listing.State;
    state.WordCount = 0;
    SCanvas.Font.Assign(*listing.Fonts.Base);
    SplitIntoWordSlots(TrimText(item), state);
    StyleHeadingKeyword(listing, state.WordSlots[0]);
    state.CursorX = state.LeftMargin;
    for (std::int16_t k = 0; k < state.WordCount; ++k) {
        const TWordSlot& slot = state.WordSlots[static_cast<std::size_t>(k)];
        SCanvas.Font.Assign(slot.Style == wsReserved ? *listing.Fonts.Reserve : *listing.Fonts.Base);
        const std::string word = slot.Text + " ";
        if (draw) SCanvas.TextOut(state.CursorX, state.CursorY, word);
        state.CursorX = Advanced(state.CursorX, SCanvas.TextWidth(word));
        if (k + 1 < state.WordCount &&
            state.CursorX + SCanvas.TextWidth(state.WordSlots[static_cast<std::size_t>(k + 1)].Text + " ") > state.RightEdge) {
            state.CursorX = static_cast<std::int16_t>(state.LeftMargin + SCanvas.TextWidth(state.WordSlots[0].Text + "   "));
            state.CursorY = Advanced(state.CursorY, state.LineHeight);
        }
    }
}

} // namespace

void PrintPreview4PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    const std::vector<std::string>& items = listing.RoutineItems;
    TListingState& state = listing.State;
    TPageLayout layout;
    layout.LineCount = static_cast<std::int32_t>(items.size());
    layout.Prepare = [&] {
        PreparePageGeometry(listing, SCanvas);
        state.WordCount = 0;
    };
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t page) {
        const bool draw = info.DrawPass == 1;
        if (listing.Options.Header == 1) DrawPageHeader(listing, SCanvas, draw);
        const std::int32_t first = state.CurrentLine;
        // A page takes at least one item, so a sheet too short for any still moves on.
        while (state.CurrentLine < layout.LineCount && (state.CurrentLine == first || BodyRowFits(listing, SCanvas))) {
            LayOutItem(listing, SCanvas, items[static_cast<std::size_t>(state.CurrentLine)], draw);
            state.CursorY = Advanced(state.CursorY, state.LineHeight);
            ++state.CurrentLine;
        }
        ReserveFooter(listing);
        if (draw && listing.Options.Footer == 1) DrawPageFooter(listing, SCanvas, page, "Functions & Procedures");
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
