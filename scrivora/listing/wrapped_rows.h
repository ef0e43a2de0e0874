#pragma once
// The rows of one line of a list, laid out from the row at which its page takes it up: rows
// before it stood on an earlier page, and a row that would cross the body limit goes to the
// next page with the rest of the line.
#include "listing_context.h"
#include "new_page_info.h"

#include <cstdint>
#include <functional>
#include <string_view>

class TSpecialCanvas;

class TRowFlow {
public:
    // firstRow: the row of the line that stands first on this page (0: the whole line).
    TRowFlow(TListingContext& listing, TSpecialCanvas& canvas, bool draw, std::int32_t firstRow);

    // Draws text at (x, CursorY) when drawing and the current row belongs to this page.
    void Draw(std::int16_t x, std::string_view text);
    // Moves CursorY to the next row of the line, measured in the font the canvas holds now.
    // False, and the line stops, when that row would cross the body limit.
    bool NewRow();
    bool Stopped() const { return stopped_; }
    // The row at which the next page takes the line up, once it has stopped.
    std::int32_t Row() const { return row_; }

private:
    TListingContext& listing_;
    TSpecialCanvas& canvas_;
    const bool draw_;
    const std::int32_t firstRow_;
    std::int32_t row_ = 0;
    bool stopped_ = false;
};

// The body of page `page`: lines from CurrentLine on while a row fits, the first always, so
// that a sheet too short for any row still moves on. layOutLine lays out line CurrentLine
// through the flow it is given, down to the row after it; a line that stops there stays
// CurrentLine, and the next page takes it up at the row it stopped at.
void LayOutBodyLines(TListingContext& listing, TSpecialCanvas& canvas, TNEWPageInfo& info, std::int16_t page,
                     std::int32_t lineCount, const std::function<void(TRowFlow& flow)>& layOutLine);

// The word slots of a line from CursorX = LeftMargin, each word followed by one blank, in the
// reserved-word font when its style is wsReserved, else in the base font. A row breaks before a
// word that would cross the right edge (measured in the font of the word before it) and goes
// on at rowStart(); a word wider than its row is cut over rows.
void LayOutWrappedWords(TListingContext& listing, TSpecialCanvas& canvas, TRowFlow& flow,
                        const std::function<std::int16_t()>& rowStart);
