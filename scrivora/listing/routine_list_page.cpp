#include "routine_list_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "row_split.h"
#include "word_slots.h"
#include "wrapped_rows.h"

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

// Rows after an item's first stand under the text after its first word, measured in the font
// of the word the row breaks after; never more than half the text column in, so that every
// row keeps room.
std::int16_t ContinuationX(const TListingContext& listing, TSpecialCanvas& SCanvas)
{
    const TListingState& state = listing.State;
    const int indent = SCanvas.TextWidth(state.WordSlots[0].Text + "   ");
    return Advanced(state.LeftMargin, std::min(indent, std::max(0, (state.RightEdge - state.LeftMargin) / 2)));
}

// One item from the row the page takes it up at: its words from the left margin; a word that
// would cross the right edge starts a row under the text after the item's first word.
void LayOutItem(TListingContext& listing, TSpecialCanvas& SCanvas, TRowFlow& flow, const std::string& item)
{
    TListingState& state = listing.State;
    state.WordCount = 0;
    SCanvas.Font.Assign(*listing.Fonts.Base);
    SplitIntoWordSlots(TrimText(item), state);
    StyleHeadingKeyword(listing, state.WordSlots[0]);
    LayOutWrappedWords(listing, SCanvas, flow, [&] { return ContinuationX(listing, SCanvas); });
    if (!flow.Stopped()) state.CursorY = Advanced(state.CursorY, state.LineHeight);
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
        LayOutBodyLines(listing, SCanvas, info, page, layout.LineCount, [&](TRowFlow& flow) {
            LayOutItem(listing, SCanvas, flow, items[static_cast<std::size_t>(state.CurrentLine)]);
        });
        ReserveFooter(listing);
        if (draw && listing.Options.Footer == 1) DrawPageFooter(listing, SCanvas, page, "Functions & Procedures");
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
