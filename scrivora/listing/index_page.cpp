#include "index_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"

#include "scrivora/preview/special_canvas.h"
#include "scrivora/source/text_helpers.h"

#include <algorithm>
#include <string_view>

namespace {

// The x positions of the columns, from the sheet's width and the right margin.
struct IndexColumns {
    std::int16_t kind, name, unitFile, lineTitle, lineEdge, pageEdge;
};

// The widest kind the unit listing writes, with the blank that parts it from the name.
constexpr const char* kWidestKind = "constructor ";

// The name column stands 0.75 inch in, or further where the entries' font is too wide for
// the kinds to end before it.
IndexColumns ColumnsFor(const TListingContext& listing, TSpecialCanvas& SCanvas)
{
    const TListingState& state = listing.State;
    const std::int16_t right = static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin);
    SCanvas.Font.Assign(*listing.Fonts.Base);
    const std::int16_t kindWidth = std::max(SCanvas.InchesToDeviceX(0.75f), SCanvas.TextWidth(kWidestKind));
    return {state.LeftMargin,
            static_cast<std::int16_t>(state.LeftMargin + kindWidth),
            static_cast<std::int16_t>(right - SCanvas.InchesToDeviceX(2.25f)),
            static_cast<std::int16_t>(right - SCanvas.InchesToDeviceX(1.0f)),
            static_cast<std::int16_t>(right - SCanvas.InchesToDeviceX(0.65f)),
            right};
}

// A rule style outside the four known draws as thin over thick on this page.
std::int16_t IndexRuleStyle(std::int16_t border) { return border >= 0 && border <= 3 ? border : 2; }

bool IsNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct IndexEntryFields {
    std::string name, kind, unitFile, page, line;
    bool hasLine = false;
};

// The fields of an entry as SplitIndexFields gave them: name and kind from the left, page
// and line (both numbers) from the right, and the unit file in between, so that a "%" in a
// file name keeps the page and line in their columns.
IndexEntryFields ReadIndexFields(const TStringList& fields)
{
    IndexEntryFields entry;
    const std::size_t count = fields.Count();
    if (count > 0) entry.name = fields[0];
    if (count > 1) entry.kind = fields[1];
    std::size_t unitEnd = count;
    entry.hasLine = count >= 5 && IsNumber(fields[count - 1]) && IsNumber(fields[count - 2]);
    if (entry.hasLine) entry.line = fields[--unitEnd];
    if (count >= 4) entry.page = fields[--unitEnd];
    for (std::size_t i = 2; i < unitEnd; ++i) {
        if (i > 2) entry.unitFile += '%';
        entry.unitFile += fields[i];
    }
    return entry;
}

// The string list's sort, skipped when the entries are in order already: the sort is stable,
// so it would leave them as they are, and a preview asks for many pages of the same index.
void SortIndexEntries(TStringList& entries)
{
    for (std::size_t i = 1; i < entries.Count(); ++i) {
        if (CompareText(entries[i - 1], entries[i]) > 0) {
            entries.Sort();
            return;
        }
    }
}

class IndexPage {
public:
    IndexPage(TListingContext& listing, TSpecialCanvas& canvas, bool draw)
        : listing_(listing), state_(listing.State), canvas_(canvas), draw_(draw),
          columns_(ColumnsFor(listing, canvas))
    {
    }

    void LayOutHeader()
    {
        canvas_.SetFont(*listing_.Fonts.Header);
        if (draw_) {
            canvas_.TextOut(state_.LeftMargin, state_.CursorY, listing_.Model.MainFileName.str());
            TextOutRightAligned(canvas_, columns_.pageEdge, state_.CursorY, "Index");
        }
        state_.CursorY = Advanced(state_.CursorY, canvas_.TextHeight("X"));
        DrawRuleAtCursor(listing_, canvas_, draw_, IndexRuleStyle(listing_.Options.Border));
        state_.CursorY = Advanced(state_.CursorY, 8);
        if (draw_) {
            canvas_.TextOut(columns_.unitFile, state_.CursorY, "Unit");
            if (listing_.Options.LineNo == 1) canvas_.TextOut(columns_.lineTitle, state_.CursorY, "Line");
            TextOutRightAligned(canvas_, columns_.pageEdge, state_.CursorY, "Page");
        }
        state_.CursorY = Advanced(state_.CursorY, 2 * state_.LineHeight);
    }

    // Every page opens with the letter heading of its first entry; an entry equal to the one
    // printed just before it on the page takes no line.
    void LayOutBody(std::int32_t entryCount)
    {
        const TStringList& entries = listing_.Model.IndexEntries;
        const std::int32_t first = state_.CurrentLine;
        // A page takes at least one entry, so a sheet too short for any still moves on.
        while (state_.CurrentLine < entryCount && (state_.CurrentLine == first || BodyRowFits(listing_, canvas_))) {
            const std::string& entry = entries[static_cast<std::size_t>(state_.CurrentLine)];
            if (entry != previous_) LayOutEntry(entry);
            ++state_.CurrentLine;
        }
    }

    void LayOutFooter()
    {
        state_.CursorY = static_cast<std::int16_t>(canvas_.PageHeight - state_.BottomMargin);
        canvas_.SetFont(*listing_.Fonts.Header);
        DrawRuleAtCursor(listing_, canvas_, true, IndexRuleStyle(listing_.Options.Border));
    }

private:
    void LayOutEntry(const std::string& text)
    {
        TStringList& fields = listing_.Model.IndexFields;
        fields.Clear();
        SplitIndexFields(text, fields);
        const IndexEntryFields entry = ReadIndexFields(fields);
        const std::string letter = entry.name.substr(0, 1);
        if (!letter.empty() && LowerCase(letter) != LowerCase(lastLetter_)) {
            canvas_.Font.Assign(*listing_.Fonts.Header);
            if (draw_) canvas_.TextOut(state_.LeftMargin, state_.CursorY, UpperCase(letter));
            state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
            lastLetter_ = letter;
        }
        canvas_.Font.Assign(*listing_.Fonts.Base);
        if (draw_) {
            canvas_.TextOut(columns_.kind, state_.CursorY, entry.kind);
            canvas_.TextOut(columns_.name, state_.CursorY, entry.name);
            canvas_.TextOut(columns_.unitFile, state_.CursorY, entry.unitFile);
            if (listing_.Options.LineNo == 1 && entry.hasLine)
                TextOutRightAligned(canvas_, columns_.lineEdge, state_.CursorY, entry.line);
            TextOutRightAligned(canvas_, columns_.pageEdge, state_.CursorY, entry.page);
        }
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
        previous_ = text;
    }

    TListingContext& listing_;
    TListingState& state_;
    TSpecialCanvas& canvas_;
    const bool draw_;
    const IndexColumns columns_;
    std::string previous_;
    std::string lastLetter_;
};

} // namespace

void PrintPreview5PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    // Once a call does for every page it lays out: nothing changes the entries in between.
    SortIndexEntries(listing.Model.IndexEntries);
    TPageLayout layout;
    layout.LineCount = static_cast<std::int32_t>(listing.Model.IndexEntries.Count());
    layout.Prepare = [&] { PreparePageGeometry(listing, SCanvas); };
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t) {
        const bool draw = info.DrawPass == 1;
        IndexPage page(listing, SCanvas, draw);
        page.LayOutHeader();
        page.LayOutBody(layout.LineCount);
        ReserveFooter(listing);
        if (draw) page.LayOutFooter();
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
