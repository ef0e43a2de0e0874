#pragma once
// The block diagram of the unit listing: a bracket in the left part of the text column for
// every block the nesting rules open, carried across page breaks.
#include "listing_context.h"

class TSpecialCanvas;

// After the words of a line: open and close the brackets of that line. `draw` is false in
// the layout pass, which changes the table and the count exactly as drawing does.
void BracketLineStep(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw);
// At the start of a page whose saved state was restored: the open brackets continue from the
// top of the body (CursorY). Nothing when no bracket or no level is open.
void CarryBrackets(TListingContext& listing);
// At the start of every page: when no level is open, no bracket is either. Nothing while a
// level is open.
void ClearBrackets(TListingContext& listing);
// At the end of the page: every open bracket runs down to the last row.
void BracketPageEnd(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw);
