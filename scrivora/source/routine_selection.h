#pragma once
// The lines of the routines (or, in a form, the objects) selected in the second pick list,
// gathered from the logical lines of the unit without a window.
#include "platform/string_list.h"

#include <string>
#include <vector>

// Appends to ListingLines, for each selected item in the order given (the pick list's order),
// the lines of UnitLines from the item's heading up to the next heading, then drops what
// follows the last "end;". In a form, whose objects end in "end" rather than "end;", only
// the next object's line that ended the walk is dropped, and braces (binary data, not
// comments) do not keep the walk from stopping there.
void CollectRoutineLines(const std::vector<std::string>& selectedItems,
                         const TStringList& RoutineEntries, const TStringList& UnitLines,
                         bool listingIsForm, TStringList& ListingLines);
