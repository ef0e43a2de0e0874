/*
 * Lays out and draws the header block, the footer and the rules that set them off from the body.
 * State.CursorY ties the steps together: the header code moves it down by the same distance
 * whether or not it draws, so a pass that only lays out agrees with one that draws. The footer is
 * placed from the bottom of the sheet instead. Both rows pick their texts by option number and
 * pass them to ArrangeFurnitureRow, which measures in the canvas's current font, so the header
 * font must be set first.
 */
#include "page_furniture.h"

#include "row_split.h"

#include "scrivora/preview/special_canvas.h"

#include "platform/file_names.h"
#include "platform/date_time_format.h"
#include "platform/pascal_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int16_t kDoubleRuleGap = 8;
constexpr std::int16_t kFooterTextGap = 8;

void RuleLine(TListingState& state, TSpecialCanvas& SCanvas, std::int16_t width, bool draw)
{
    // The line starts wherever the pen stands, so the caller must have moved it to the left
    // margin.
    if (!draw) return;
    SCanvas.Pen.SetWidth(width);
    SCanvas.LineTo(state.RightEdge, state.CursorY);
}

void SecondRuleLine(TListingState& state, TSpecialCanvas& SCanvas, std::int16_t width, bool draw)
{
    // The cursor moves even when nothing is drawn, because the body below starts from it. When
    // drawing, the first line has left the pen at the right edge, hence the move back to the left.
    state.CursorY = Advanced(state.CursorY, kDoubleRuleGap);
    if (draw) SCanvas.MoveTo(state.LeftMargin, state.CursorY);
    RuleLine(state, SCanvas, width, draw);
}

// The text of a header or footer item: 1 the opened file, 2 the listed file, and the
// page's own texts for the higher values it knows.
std::string FileItem(const TListingContext& listing, std::int16_t choice)
{
    if (choice == 1) return listing.Model.MainFileName.str();
    if (choice == 2) return listing.Model.ListingFileName.str();
    // Any other choice gives an empty text, which takes no room in the row.
    return {};
}

} // namespace

std::string ListingDateText(const TListingContext& listing)
{
    return FormatDateTime("d mmmm yyyy", listing.Clock());
}

namespace {

void DrawRuleInStyle(TListingState& state, TSpecialCanvas& SCanvas, bool draw, std::int16_t border)
{
    switch (border) {
    case 0: RuleLine(state, SCanvas, 1, draw); break;
    case 1: RuleLine(state, SCanvas, 3, draw); break;
    case 2:
        RuleLine(state, SCanvas, 1, draw);
        SecondRuleLine(state, SCanvas, 3, draw);
        break;
    case 3:
        RuleLine(state, SCanvas, 3, draw);
        SecondRuleLine(state, SCanvas, 1, draw);
        break;
    // An unknown style draws nothing and leaves the cursor where it was.
    default: break;
    }
}

} // namespace

void DrawRule(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    DrawRuleInStyle(listing.State, SCanvas, draw, listing.Options.Border);
}

void DrawRuleAtCursor(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    DrawRuleAtCursor(listing, SCanvas, draw, listing.Options.Border);
}

void DrawRuleAtCursor(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw, std::int16_t border)
{
    if (draw) {
        SCanvas.Pen.SetMode(TPenMode::pmBlack);
        SCanvas.MoveTo(listing.State.LeftMargin, listing.State.CursorY);
    }
    DrawRuleInStyle(listing.State, SCanvas, draw, border);
}

std::int16_t FooterDepth(const TListingContext& listing, TSpecialCanvas& SCanvas)
{
    SCanvas.Font.Assign(*listing.Fonts.Header);
    const bool doubleRule = listing.Options.Border == 2 || listing.Options.Border == 3;
    // With Border 2 and a letter height of 40 this is 8 + 8 + 40 = 56. DrawPageFooter moves down
    // by the same steps, so a change to one must be made in the other.
    return static_cast<std::int16_t>((doubleRule ? kDoubleRuleGap : 0) + kFooterTextGap + SCanvas.TextHeight("X"));
}

void TextOutRightAligned(TSpecialCanvas& SCanvas, std::int16_t x, std::int16_t y, const std::string& text)
{
    SCanvas.TextOut(static_cast<std::int16_t>(x - SCanvas.TextWidth(text)), y, text);
}

void TextOutCentred(TSpecialCanvas& SCanvas, std::int16_t y, const std::string& text)
{
    // Each half is truncated separately: a sheet 1000 wide and a text 301 wide give 500 - 150 =
    // 350.
    SCanvas.TextOut(static_cast<std::int16_t>(SCanvas.PageWidth / 2 - SCanvas.TextWidth(text) / 2), y, text);
}

namespace {

constexpr std::string_view kCutMark = "...";

// The text, or as much of its start as fits in room with the cut marked; nothing when not
// even the mark fits.
std::string FittedText(TSpecialCanvas& SCanvas, const std::string& text, int room)
{
    if (text.empty() || SCanvas.TextWidth(text) <= room) return text;
    const int mark = SCanvas.TextWidth(std::string(kCutMark));
    // A negative room also ends here; it comes about when the row lacks more than the item's whole
    // width.
    if (mark > room) return {};
    // At least one character comes back, which may not fit: then the mark stands alone.
    const std::string cut = text.substr(0, FittingStart(SCanvas, text, room - mark)) + std::string(kCutMark);
    return SCanvas.TextWidth(cut) <= room ? cut : std::string(kCutMark);
}

} // namespace

TFurnitureRow ArrangeFurnitureRow(TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t rightEnd,
                                 const TFurnitureItems& items)
{
    const int leftEdge = listing.State.LeftMargin;
    const int gap = SCanvas.TextWidth("  ");
    TFurnitureRow row;
    std::array<TPlacedItem*, 3> placed{&row.left, &row.centre, &row.right};
    row.left.text = items.left, row.centre.text = items.centre, row.right.text = items.right;
    const auto widthOf = [&](const TPlacedItem* item) { return SCanvas.TextWidth(item->text); };
    const auto excess = [&] {
        // Starting at minus one gap makes n items count n - 1 gaps. In a column 1000 wide with a
        // gap of 10, widths of 700, 300 and 200 need 1220, an excess of 220.
        int needed = -gap;
        for (const TPlacedItem* item : placed)
            if (!item->text.empty()) needed += widthOf(item) + gap;
        return needed - (rightEnd - leftEdge);
    };
    // The widest item gives way first, by what the row lacks: a long file name is cut before
    // a page number or a date.
    for (int pass = 0; pass < 3 && excess() > 0; ++pass) {
        // Widths are measured afresh in each pass, since a cut item may come out narrower than its
        // room, or vanish together with its gap. With the numbers above, the 700 item is refitted
        // to 700 - 220 = 480.
        TPlacedItem* widest = *std::max_element(placed.begin(), placed.end(),
                                                [&](const TPlacedItem* a, const TPlacedItem* b) { return widthOf(a) < widthOf(b); });
        widest->text = FittedText(SCanvas, widest->text, widthOf(widest) - excess());
    }
    row.left.x = static_cast<std::int16_t>(leftEdge);
    row.right.x = static_cast<std::int16_t>(rightEnd - widthOf(&row.right));
    if (!row.centre.text.empty()) {
        // Centred on the sheet, moved between the others where it would meet one of them.
        const int width = widthOf(&row.centre);
        const int after = row.left.text.empty() ? leftEdge : leftEdge + widthOf(&row.left) + gap;
        const int before = (row.right.text.empty() ? rightEnd : row.right.x - gap) - width;
        // The left bound is applied last, so it wins if both cannot hold. On a sheet 1000 wide, an
        // item of 200 would start at 400; if the left item and its gap end at 460, it starts at
        // 460.
        row.centre.x = static_cast<std::int16_t>(std::max(after, std::min(SCanvas.PageWidth / 2 - width / 2, before)));
    }
    return row;
}

void DrawFurnitureItem(TListingContext& listing, TSpecialCanvas& SCanvas, const TPlacedItem& item)
{
    if (!item.text.empty()) SCanvas.TextOut(item.x, listing.State.CursorY, item.text);
}

void DrawHeaderBlock(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw,
                     const std::function<void()>& drawItems)
{
    TListingState& state = listing.State;
    // The font is set even when nothing is drawn, because the letter height taken below depends on
    // it.
    SCanvas.SetFont(*listing.Fonts.Header);
    if (draw) drawItems();
    state.CursorY = Advanced(state.CursorY, SCanvas.TextHeight("X"));
    DrawRuleAtCursor(listing, SCanvas, draw);
    state.CursorY = Advanced(state.CursorY, 2 * state.LineHeight);
}

void DrawPageHeader(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw)
{
    const TListingState& state = listing.State;
    const TDocSettings& options = listing.Options;
    // In a pass without drawing this callback is not run, so no date is formatted and no item is
    // arranged.
    DrawHeaderBlock(listing, SCanvas, draw, [&] {
        const std::string date = ListingDateText(listing);
        const auto item = [&](std::int16_t choice) { return choice == 3 ? date : FileItem(listing, choice); };
        const TFurnitureRow row =
            ArrangeFurnitureRow(listing, SCanvas, static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin),
                                {item(options.Line1A), item(options.Line1B), item(options.Line1C)});
        for (const TPlacedItem* placed : {&row.left, &row.centre, &row.right}) DrawFurnitureItem(listing, SCanvas, *placed);
    });
}

void DrawPageFooter(TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t page)
{
    DrawPageFooter(listing, SCanvas, page, listing.Options.User.str());
}

void DrawPageFooter(TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t page,
                    const std::string& leftText)
{
    TListingState& state = listing.State;
    const TDocSettings& options = listing.Options;
    // The position does not depend on where the body ended. Afterwards CursorY stays on the
    // footer's text row.
    state.CursorY = static_cast<std::int16_t>(SCanvas.PageHeight - state.BottomMargin);
    SCanvas.SetFont(*listing.Fonts.Header);
    const std::string date = ListingDateText(listing);
    // A double rule leaves the cursor 8 lower, so the texts then stand 16 below the starting
    // position instead of 8.
    DrawRuleAtCursor(listing, SCanvas, true);
    state.CursorY = Advanced(state.CursorY, kFooterTextGap);
    const std::string pageLabel = "Page " + IntToStr(page);
    const auto item = [&](std::int16_t choice) {
        if (choice == 3) return pageLabel;
        if (choice == 4) return date;
        return FileItem(listing, choice);
    };
    // Choice 4 shows the date only through Line3C; in the centre it leaves the item empty.
    const std::string centre = options.Line3B == 4 ? std::string() : item(options.Line3B);
    const TFurnitureRow row =
        ArrangeFurnitureRow(listing, SCanvas, static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin),
                            {leftText, centre, item(options.Line3C)});
    for (const TPlacedItem* placed : {&row.centre, &row.right, &row.left}) DrawFurnitureItem(listing, SCanvas, *placed);
}
