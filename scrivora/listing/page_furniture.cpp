#include "page_furniture.h"

#include "scrivora/preview/special_canvas.h"

#include "platform/file_names.h"
#include "platform/date_time_format.h"
#include "platform/pascal_text.h"

namespace {

constexpr std::int16_t kDoubleRuleGap = 8;
constexpr std::int16_t kFooterTextGap = 8;

void RuleLine(TListingState& state, TSpecialCanvas& SCanvas, std::int16_t width, bool draw)
{
    if (!draw) return;
    SCanvas.Pen.SetWidth(width);
    SCanvas.LineTo(state.RightEdge, state.CursorY);
}

void SecondRuleLine(TListingState& state, TSpecialCanvas& SCanvas, std::int16_t width, bool draw)
{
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
    return static_cast<std::int16_t>((doubleRule ? kDoubleRuleGap : 0) + kFooterTextGap + SCanvas.TextHeight("X"));
}

void TextOutRightAligned(TSpecialCanvas& SCanvas, std::int16_t x, std::int16_t y, const std::string& text)
{
    SCanvas.TextOut(static_cast<std::int16_t>(x - SCanvas.TextWidth(text)), y, text);
}

void TextOutCentred(TSpecialCanvas& SCanvas, std::int16_t y, const std::string& text)
{
    SCanvas.TextOut(static_cast<std::int16_t>(SCanvas.PageWidth / 2 - SCanvas.TextWidth(text) / 2), y, text);
}

void DrawHeaderBlock(TListingContext& listing, TSpecialCanvas& SCanvas, bool draw,
                     const std::function<void()>& drawItems)
{
    TListingState& state = listing.State;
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
    DrawHeaderBlock(listing, SCanvas, draw, [&] {
        const std::string date = ListingDateText(listing);
        const auto item = [&](std::int16_t choice) { return choice == 3 ? date : FileItem(listing, choice); };
        const std::int16_t right = static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin);
        if (const std::string text = item(options.Line1A); !text.empty())
            SCanvas.TextOut(state.LeftMargin, state.CursorY, text);
        if (const std::string text = item(options.Line1B); !text.empty())
            TextOutCentred(SCanvas, state.CursorY, text);
        if (const std::string text = item(options.Line1C); !text.empty())
            TextOutRightAligned(SCanvas, right, state.CursorY, text);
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
    state.CursorY = static_cast<std::int16_t>(SCanvas.PageHeight - state.BottomMargin);
    SCanvas.SetFont(*listing.Fonts.Header);
    const std::string date = ListingDateText(listing);
    DrawRuleAtCursor(listing, SCanvas, true);
    state.CursorY = Advanced(state.CursorY, kFooterTextGap);
    const std::string pageLabel = "Page " + IntToStr(page);
    const auto item = [&](std::int16_t choice) {
        if (choice == 3) return pageLabel;
        if (choice == 4) return date;
        return FileItem(listing, choice);
    };
    if (options.Line3B != 4)
        if (const std::string text = item(options.Line3B); !text.empty()) TextOutCentred(SCanvas, state.CursorY, text);
    if (const std::string text = item(options.Line3C); !text.empty())
        TextOutRightAligned(SCanvas, static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin),
                            state.CursorY, text);
    SCanvas.TextOut(state.LeftMargin, state.CursorY, leftText);
}
