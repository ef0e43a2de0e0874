#pragma once
// The page geometry every listing page begins with: margins and indent step from the
// options, in inches and then in printer units, the right edge, the base font and the line
// height; the footer reserve and the body limit.
#include "listing_context.h"

class TSpecialCanvas;

// Sets the inch values from Measure, Top, Bottom, Left, Right and Indent.
void ComputePageGeometry(TListingContext& listing);

// The first steps of every page call, in a layout pass too: the margins in printer units (kept
// inside the printer's printable area), CursorY at the top margin, RightEdge, the base font on
// the canvas and LineHeight.
void PreparePageGeometry(TListingContext& listing, TSpecialCanvas& SCanvas);

// When the footer is on, the bottom margin grows by one line height.
void ReserveFooter(TListingContext& listing);

// Whether a body row may begin at CursorY, measured in the font the canvas holds now.
bool BodyRowFits(TListingContext& listing, TSpecialCanvas& SCanvas);

// The height of a row of the body: a letter of the base font, measured with the canvas font
// left as it was, since the body test measures in the font of the last thing drawn.
std::int16_t BaseRowHeight(const TListingContext& listing, TSpecialCanvas& SCanvas);

// Whether the row after the one at CursorY, rowHeight high, ends above the body limit (the
// bottom margin, raised by the footer reserve): a row of a line that would not goes on the
// next page.
bool NextRowFits(const TListingContext& listing, const TSpecialCanvas& SCanvas, std::int16_t rowHeight);

// A row number's colon ends this far left of the left margin.
inline constexpr std::int16_t kRowNumberGap = 30;

// Where a row number width units wide begins.
std::int16_t RowNumberLeft(const TListingState& state, int width);

// With row numbers on, the left margin moves right by what the widest row number the listing
// can reach lacks to begin on the printable area. Leaves the base font on the canvas.
void KeepRowNumbersPrintable(TListingContext& listing, TSpecialCanvas& SCanvas);
