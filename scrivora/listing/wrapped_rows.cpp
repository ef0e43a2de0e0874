#include "wrapped_rows.h"

#include "page_geometry.h"
#include "row_split.h"

#include "scrivora/preview/special_canvas.h"

#include <string>

TRowFlow::TRowFlow(TListingContext& listing, TSpecialCanvas& canvas, bool draw, std::int32_t firstRow)
    : listing_(listing), canvas_(canvas), draw_(draw), firstRow_(firstRow)
{
}

void TRowFlow::Draw(std::int16_t x, std::string_view text)
{
    if (draw_ && row_ >= firstRow_) canvas_.TextOut(x, listing_.State.CursorY, std::string(text));
}

bool TRowFlow::NewRow()
{
    // The rows up to the page's first one take no room here: the first stands where the line began.
    if (++row_ <= firstRow_) return true;
    TListingState& state = listing_.State;
    state.CursorY = Advanced(state.CursorY, state.LineHeight);
    stopped_ = !BodyRowFits(listing_, canvas_);
    return !stopped_;
}

void LayOutBodyLines(TListingContext& listing, TSpecialCanvas& canvas, TNEWPageInfo& info, std::int16_t page,
                     std::int32_t lineCount, const std::function<void(TRowFlow& flow)>& layOutLine)
{
    TListingState& state = listing.State;
    const bool draw = info.DrawPass == 1;
    const std::int32_t first = state.CurrentLine;
    std::int32_t nextPageRow = 0;
    while (state.CurrentLine < lineCount && (state.CurrentLine == first || BodyRowFits(listing, canvas))) {
        TRowFlow flow(listing, canvas, draw, state.CurrentLine == first ? info.StartRow[static_cast<std::size_t>(page)] : 0);
        layOutLine(flow);
        if (flow.Stopped()) {
            nextPageRow = flow.Row();
            break;
        }
        ++state.CurrentLine;
    }
    if (page < kMaxListingPages) info.StartRow[static_cast<std::size_t>(page + 1)] = nextPageRow;
}

namespace {

// One word and its blank at CursorX. A word too wide for the rest of its row is cut over as
// many rows as it needs, each piece as long as fits; where not even its first character fits
// after other words, it begins the next row.
bool LayOutWord(TListingContext& listing, TSpecialCanvas& canvas, TRowFlow& flow, std::string_view word,
                const std::function<std::int16_t()>& rowStart)
{
    TListingState& state = listing.State;
    std::string text;
    int width = 0;
    for (;;) {
        const int room = state.RightEdge - state.CursorX;
        text.assign(word).push_back(' ');
        width = canvas.TextWidth(text);
        // A word that fits with its blank fits; the blank alone may reach past the edge.
        if (width <= room || TextWidthOf(canvas, word) <= room) break;
        const std::int16_t start = rowStart();
        std::size_t piece = FittingStart(canvas, word, room);
        if (state.CursorX > start && TextWidthOf(canvas, word.substr(0, piece)) > room) piece = 0;
        else if (piece == word.size()) break;   // one character wider than a whole row
        if (piece > 0) flow.Draw(state.CursorX, word.substr(0, piece));
        word.remove_prefix(piece);
        if (!flow.NewRow()) return false;
        state.CursorX = start;
    }
    flow.Draw(state.CursorX, text);
    state.CursorX = Advanced(state.CursorX, width);
    return true;
}

} // namespace

void LayOutWrappedWords(TListingContext& listing, TSpecialCanvas& canvas, TRowFlow& flow,
                        const std::function<std::int16_t()>& rowStart)
{
    TListingState& state = listing.State;
    const auto fontOf = [&](std::int16_t k) -> const TFont& {
        return state.WordSlots[static_cast<std::size_t>(k)].Style == wsReserved ? *listing.Fonts.Reserve
                                                                                 : *listing.Fonts.Base;
    };
    // A font is assigned only when it changes: every assignment reaches the printer's canvas.
    const TFont* onCanvas = nullptr;
    const auto useFont = [&](const TFont& font) {
        if (&font == onCanvas) return;
        canvas.Font.Assign(font);
        onCanvas = &font;
    };
    state.CursorX = state.LeftMargin;
    for (std::int16_t k = 0; k < state.WordCount; ++k) {
        useFont(fontOf(k));
        if (!LayOutWord(listing, canvas, flow, state.WordSlots[static_cast<std::size_t>(k)].Text, rowStart)) return;
        if (k + 1 == state.WordCount) return;
        const std::string& next = state.WordSlots[static_cast<std::size_t>(k + 1)].Text;
        if (state.CursorX + canvas.TextWidth(next + " ") <= state.RightEdge) continue;
        const std::int16_t x = rowStart();
        // Whether the row fits is measured in the font of the word that opens it.
        useFont(fontOf(static_cast<std::int16_t>(k + 1)));
        if (!flow.NewRow()) return;
        state.CursorX = x;
    }
}
