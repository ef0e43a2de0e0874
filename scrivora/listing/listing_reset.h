#pragma once
// The reset every unit or form listing command runs before it fills ListingLines.
#include "listing_context.h"

#include <string>

// Empties ListingLines, clears the state of the unit and form pages and the page-state
// table, and names the listing after the highlighted unit (its file name alone unless Path).
void ResetListingState(TListingContext& listing, const std::string& highlightedUnit);

// The listing's file name from the highlighted unit: trimmed, and its file name alone unless
// the Path option keeps the directory.
std::string ListingFileNameFor(const TListingContext& listing, const std::string& highlightedUnit);
