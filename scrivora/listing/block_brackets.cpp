#include "block_brackets.h"

// No block diagram yet.
void BracketLineStep(TListingContext&, TSpecialCanvas&, bool) {}
void CarryBrackets(TListingContext&) {}
void ClearBrackets(TListingContext&) {}
void BracketPageEnd(TListingContext&, TSpecialCanvas&, bool) {}
