#pragma once
// The listing model that the main window holds for the scanners and the listing pages:
// the lines of the open unit, project and listing, the routine and index entries, and the
// state flags that those parts share. Plain data, usable without a window.
#include <array>
#include <cstdint>

#include "platform/short_text.h"
#include "platform/string_list.h"

// The start state of each page of a listing: seven arrays of 501 16-bit entries whose
// meaning the listing pages define.
using TPageStateTable = std::array<std::array<std::int16_t, 501>, 7>;

struct TListingModel {
    TStringList UnitLines;
    TStringList ListingLines;
    TStringList RoutineEntries;
    TStringList ProjectSourceLines;
    TStringList IndexEntries;
    TStringList IndexFields;
    TPageStateTable PageStateTable{};
    ShortText<128> ActiveUnitPath;
    ShortText<128> MainFileName;
    ShortText<128> ListingFileName;   // the file a unit, form or routine listing shows
    ShortText<128> ProjectDirectory;
    ShortText<128> FormTextFileName;
    bool ProjectLoaded = false;
    std::int16_t FormFileLoaded = 0;
    bool ListingIsForm = false;
    bool InQuote = false;
    bool InBraceComment = false;
    bool InParenComment = false;
    std::int16_t WidestUnitText = 0;
};
