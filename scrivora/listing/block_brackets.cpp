#include "block_brackets.h"

#include "nesting_rules.h"

#include "scrivora/preview/special_canvas.h"

#include <algorithm>
#include <limits>

namespace {

using TBracket = TUnitPageState::Bracket;

// The x of an entry carried over from the page before: its column is known only when drawn.
constexpr std::int16_t ContinuedMark = 10;

// A quarter of the indent step: the gap between a bracket's tick and the text.
std::int16_t Quarter(const TListingState& state) { return static_cast<std::int16_t>(state.IndentWidth / 4); }

std::int16_t MidRow(const TListingState& state)
{
    return static_cast<std::int16_t>(state.CursorY + state.LineHeight / 2);
}

// The bracket of the current line's column.
std::int16_t BracketX(const TListingContext& listing)
{
    return static_cast<std::int16_t>(listing.Unit.LineX - 3 * Quarter(listing.State));
}

// Entry i of the table, or nothing for a bracket deeper than the table reaches: such a
// bracket is counted, so that the closes pair up, but neither kept nor drawn.
TBracket* Entry(TUnitPageState& unit, std::int32_t i)
{
    return i >= 1 && i <= TUnitPageState::kDeepestLevel ? &unit.BlockBracketTable[static_cast<std::size_t>(i)] : nullptr;
}

std::int32_t KeptCount(const TUnitPageState& unit)
{
    return std::min<std::int32_t>(unit.BracketCount, TUnitPageState::kDeepestLevel);
}

void Tick(TSpecialCanvas& SCanvas, const TListingState& state, std::int16_t x, std::int16_t y)
{
    SCanvas.LineTo(static_cast<std::int16_t>(x + 2 * Quarter(state)), y);
}

void OpenBracket(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    TUnitPageState& unit = listing.Unit;
    if (unit.BracketCount < std::numeric_limits<std::int16_t>::max()) ++unit.BracketCount;
    TBracket* entry = Entry(unit, unit.BracketCount);
    if (!entry) return;
    const std::int16_t x = BracketX(listing), y = MidRow(listing.State);
    if (draw) {
        SCanvas.Pen.SetColor(clBlack);
        SCanvas.MoveTo(x, y);
        Tick(SCanvas, listing.State, x, y);
    }
    *entry = {x, y};
}

void CloseBracket(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    TUnitPageState& unit = listing.Unit;
    if (const TBracket* entry = Entry(unit, unit.BracketCount); entry && draw) {
        const std::int16_t x = BracketX(listing), y = MidRow(listing.State);
        const std::int16_t x0 = entry->x == ContinuedMark ? x : entry->x;
        SCanvas.MoveTo(x0, entry->y);
        SCanvas.LineTo(x, y);
        Tick(SCanvas, listing.State, x, y);
    }
    --unit.BracketCount;
}

} // namespace

void BracketLineStep(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    const TUnitPageState& unit = listing.Unit;
    if (listing.Options.Blocks != 1) return;
    if (unit.BlockOpened) OpenBracket(listing, SCanvas, draw);
    if (unit.BlockClosed && unit.BracketCount > 0) CloseBracket(listing, SCanvas, draw);
}

void CarryBrackets(TListingContext& listing)
{
    TUnitPageState& unit = listing.Unit;
    if (unit.BracketCount <= 0 || unit.NestLevel <= 0) return;
    for (std::int32_t i = 1; i <= KeptCount(unit); ++i) *Entry(unit, i) = {ContinuedMark, listing.State.CursorY};
}

void ClearBrackets(TListingContext& listing)
{
    TUnitPageState& unit = listing.Unit;
    if (unit.NestLevel != 0) return;
    unit.BlockBracketTable = {};
    unit.BracketCount = 0;
}

void BracketPageEnd(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    TUnitPageState& unit = listing.Unit;
    const TListingState& state = listing.State;
    if (listing.Options.Blocks != 1 || unit.BracketCount <= 0 || unit.NestLevel <= 0) return;
    for (std::int32_t i = 1; i <= KeptCount(unit); ++i) {
        TBracket& entry = *Entry(unit, i);
        if (entry.x <= 0) continue;
        const bool carried = entry.x == ContinuedMark;
        const std::int16_t x =
            carried ? static_cast<std::int16_t>(LevelColumn(state, i) - 3 * Quarter(state)) : entry.x;
        if (draw) {
            SCanvas.MoveTo(x, entry.y);
            SCanvas.LineTo(x, state.CursorY);
        }
        if (!carried) entry = {};
    }
}
