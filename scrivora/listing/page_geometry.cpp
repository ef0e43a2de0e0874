#include "page_geometry.h"

#include "page_furniture.h"

#include "new_page_info.h"

#include "scrivora/preview/special_canvas.h"

#include "platform/pascal_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::array<double, 5> kTopInches{0.5, 0.75, 1.0, 1.25, 1.5};
constexpr std::array<double, 4> kSideInches{0.75, 1.0, 1.25, 1.5};   // bottom, left, right
constexpr std::array<double, 3> kIndentInches{0.1, 0.15, 0.2};
constexpr std::array<double, 5> kMarginCentimetres{2.0, 2.5, 3.0, 3.5, 4.0};
constexpr std::array<double, 3> kIndentCentimetres{0.25, 0.5, 0.75};
constexpr double kInchesPerCentimetre = 0.394;

// A position outside the column leaves the value as it was.
template <std::size_t N>
void TakeFromColumn(const std::array<double, N>& column, std::int16_t position, double scale, double& value)
{
    if (position < 0 || static_cast<std::size_t>(position) >= N) return;
    value = column[static_cast<std::size_t>(position)] * scale;
}

} // namespace

void ComputePageGeometry(TListingContext& listing)
{
    const TDocSettings& options = listing.Options;
    TInchValues& inches = listing.Inches;
    if (options.Measure == 0) {
        TakeFromColumn(kTopInches, options.Top, 1.0, inches.TopInches);
        TakeFromColumn(kSideInches, options.Bottom, 1.0, inches.BottomInches);
        TakeFromColumn(kSideInches, options.Left, 1.0, inches.LeftInches);
        TakeFromColumn(kSideInches, options.Right, 1.0, inches.RightInches);
        TakeFromColumn(kIndentInches, options.Indent, 1.0, inches.IndentInches);
        return;
    }
    TakeFromColumn(kMarginCentimetres, options.Top, kInchesPerCentimetre, inches.TopInches);
    TakeFromColumn(kMarginCentimetres, options.Bottom, kInchesPerCentimetre, inches.BottomInches);
    TakeFromColumn(kMarginCentimetres, options.Left, kInchesPerCentimetre, inches.LeftInches);
    TakeFromColumn(kMarginCentimetres, options.Right, kInchesPerCentimetre, inches.RightInches);
    TakeFromColumn(kIndentCentimetres, options.Indent, kInchesPerCentimetre, inches.IndentInches);
}

namespace {

// Spacing 0 single, 1 one and a half (truncated), 2 double, held at the 16-bit end so that a
// huge font still moves the cursor down. Another value keeps the height found last; before
// any, and never 0, single spacing.
std::int16_t LineHeightFor(std::int16_t space, std::int16_t letterHeight, std::int16_t previous)
{
    const auto held = [](int height) { return static_cast<std::int16_t>(std::min(height, 32767)); };
    switch (space) {
    case 0: return letterHeight;
    case 1: return held(letterHeight * 3 / 2);
    case 2: return held(letterHeight * 2);
    default: return previous > 0 ? previous : letterHeight;
    }
}

// The most digits a row number of a listing can have: every page holds at most a row a line
// height (one more where the body begins), and a listing ends at its last possible page.
std::size_t RowNumberDigits(const TListingState& state, TSpecialCanvas& SCanvas)
{
    const long long rowsPerPage = SCanvas.PageHeight / std::max<std::int16_t>(state.LineHeight, 1) + 2;
    return IntToStr(rowsPerPage * kMaxListingPages).size();
}

} // namespace

void PreparePageGeometry(TListingContext& listing, TSpecialCanvas& SCanvas)
{
    ComputePageGeometry(listing);
    const TInchValues& inches = listing.Inches;
    TListingState& state = listing.State;
    // A margin of 0 (the settings' defaults) still puts text where the printer can print it;
    // the footer's texts stand below the bottom margin, so it keeps room for them.
    const auto rightOffset = static_cast<std::int16_t>(SCanvas.PageWidth - SCanvas.PrintRight);
    const auto bottomOffset =
        static_cast<std::int16_t>(SCanvas.PageHeight - SCanvas.PrintBottom + FooterDepth(listing, SCanvas));
    state.CursorY = std::max(SCanvas.InchesToDeviceY(static_cast<float>(inches.TopInches)), SCanvas.OffsetTop);
    state.BottomMargin = std::max(SCanvas.InchesToDeviceY(static_cast<float>(inches.BottomInches)), bottomOffset);
    state.LeftMargin = std::max(SCanvas.InchesToDeviceX(static_cast<float>(inches.LeftInches)), SCanvas.OffsetLeft);
    state.RightMargin = std::max(SCanvas.InchesToDeviceX(static_cast<float>(inches.RightInches)), rightOffset);
    state.IndentWidth = SCanvas.InchesToDeviceX(static_cast<float>(inches.IndentInches));
    state.RightEdge = static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin);
    SCanvas.Font.Assign(*listing.Fonts.Base);
    const std::int16_t letterHeight = std::max<std::int16_t>(SCanvas.TextHeight("X"), 1);
    state.LineHeight = LineHeightFor(listing.Options.Space, letterHeight, state.LineHeight);
}

void ReserveFooter(TListingContext& listing)
{
    if (listing.Options.Footer == 1)
        listing.State.BottomMargin = Advanced(listing.State.BottomMargin, listing.State.LineHeight);
}

bool BodyRowFits(TListingContext& listing, TSpecialCanvas& SCanvas)
{
    const TListingState& state = listing.State;
    return state.CursorY + SCanvas.TextHeight("X") < SCanvas.PageHeight - state.BottomMargin - 2 * state.LineHeight;
}

std::int16_t BaseRowHeight(const TListingContext& listing, TSpecialCanvas& SCanvas)
{
    const TFont current = SCanvas.Font;
    SCanvas.Font.Assign(*listing.Fonts.Base);
    const std::int16_t height = SCanvas.TextHeight("X");
    SCanvas.Font.Assign(current);
    return height;
}

bool NextRowFits(const TListingContext& listing, const TSpecialCanvas& SCanvas, std::int16_t rowHeight)
{
    const TListingState& state = listing.State;
    return state.CursorY + state.LineHeight + rowHeight <= SCanvas.PageHeight - state.BottomMargin;
}

std::int16_t RowNumberLeft(const TListingState& state, int width)
{
    return Advanced(state.LeftMargin, -std::max(width, 0) - kRowNumberGap);
}

void KeepRowNumbersPrintable(TListingContext& listing, TSpecialCanvas& SCanvas)
{
    if (listing.Options.LineNo != 1) return;
    TListingState& state = listing.State;
    SCanvas.Font.Assign(*listing.Fonts.Line);
    const std::string widest = std::string(RowNumberDigits(state, SCanvas), '0') + ":";
    const int lack = SCanvas.OffsetLeft - RowNumberLeft(state, SCanvas.TextWidth(widest));
    if (lack > 0) state.LeftMargin = Advanced(state.LeftMargin, lack);
    SCanvas.Font.Assign(*listing.Fonts.Base);
}
