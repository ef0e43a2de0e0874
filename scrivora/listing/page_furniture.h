#pragma once
// The page furniture: the rule under the header and above the footer, and the header and
// footer of the unit and form pages with the items the options choose.
#include "listing_context.h"

#include <functional>
#include <string>

class TSpecialCanvas;

// The date the furniture shows: day without a leading zero, full month name, four-digit year.
std::string ListingDateText(const TListingContext& listing);

// The rule chosen by Border from (LeftMargin, CursorY) to RightEdge; the pen has been moved
// there. A double rule leaves CursorY on its lower line. With draw false only CursorY moves.
void DrawRule(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw);

// Moves to (LeftMargin, CursorY) in black and draws the rule.
void DrawRuleAtCursor(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw);
// The same in a rule style of the page's own choosing instead of Border.
void DrawRuleAtCursor(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw, std::int16_t border);

// A header block at CursorY in the header font: the items drawItems draws (only when draw),
// one letter height, the rule, and two line heights to the first body row.
void DrawHeaderBlock(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw,
                     const std::function<void()>& drawItems);

// The header items by Line1A, Line1B, Line1C at the top margin and the rule below them;
// leaves CursorY at the first body row. With draw false it only takes the same space.
void DrawPageHeader(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw);

// The rule and the footer items by Line3B and Line3C at the bottom margin, and the owner
// name at the left; leftText replaces the owner name where a page has its own.
void DrawPageFooter(TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t page);
void DrawPageFooter(TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t page,
                    const std::string& leftText);

// How far the footer reaches below its rule: a double rule's lower line, the gap and one
// letter of the header font. Leaves the header font on the canvas.
std::int16_t FooterDepth(const TListingContext& listing, TSpecialCanvas& SCanvas);

// The items of a header or footer row; an empty one takes no room.
struct TFurnitureItems {
    std::string left, centre, right;
};

struct TPlacedItem {
    std::string text;
    std::int16_t x = 0;
};
struct TFurnitureRow {
    TPlacedItem left, centre, right;
};

// Where the items go: the left one at the left margin, the centre one centred on the sheet,
// the right one ending at rightEnd. Items that would meet stay apart: the centre one moves
// between the others, and when the row is too short for them all, the widest keeps what fits
// of its start, the cut marked with "...", then the next widest.
TFurnitureRow ArrangeFurnitureRow(TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t rightEnd,
                                 const TFurnitureItems& items);
// Draws a placed item at CursorY; an empty one draws nothing.
void DrawFurnitureItem(TListingContext& listing, TSpecialCanvas& SCanvas, const TPlacedItem& item);

// Text right-aligned so that it ends at x.
void TextOutRightAligned(TSpecialCanvas& SCanvas, std::int16_t x, std::int16_t y, const std::string& text);
// Text centred on the sheet.
void TextOutCentred(TSpecialCanvas& SCanvas, std::int16_t y, const std::string& text);
