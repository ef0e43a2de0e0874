#pragma once
// The page information of one listing run: where each page begins in the list the page
// routine lists, how far pages are known, and whether the page routine draws or only lays
// out. A listing has at most kMaxListingPages pages.
#include "scrivora/preview/page_info.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>

inline constexpr std::int16_t kMaxListingPages = 500;

class TNEWPageInfo : public TPageInfo {
public:
    // Entry p: the index of the first line of page p (entry 1 is 0 from creation).
    std::array<std::int32_t, kMaxListingPages + 1> StartLine{};
    // Entry p: the row of that first line at which page p begins; 0 unless the line began on
    // the page before and its rows went on past that page's foot.
    std::array<std::int32_t, kMaxListingPages + 1> StartRow{};
    std::int16_t MaxLaidOut = 0;
    std::uint8_t DrawPass = 0;
    std::int16_t SavedPage = 0;
    // The listing had lines left after its last possible page.
    bool ListingCut = false;
    // Pages whose index entries this run has collected: a page drawn again adds none.
    std::bitset<kMaxListingPages + 1> IndexedPages;
};

// The run's page information as a listing's; std::bad_cast when it is another kind.
TNEWPageInfo& ListingPageInfo(TPageInfo& Info);

struct TListingContext;

// A new TNEWPageInfo for the run, titled with the opened file's name (the unit listing's
// with the unit's path), ready for page 1. No page state is left from an earlier run.
void PrintPreview1BeginPrint(TListingContext& listing, std::unique_ptr<TPageInfo>& Info);
void PrintPreview2BeginPrint(TListingContext& listing, std::unique_ptr<TPageInfo>& Info);
// Releases the run's page information; a listing cut at its last possible page is reported.
void PrintPreview1EndPrint(std::unique_ptr<TPageInfo>& Info);
void PrintPreview2EndPrint(std::unique_ptr<TPageInfo>& Info);
