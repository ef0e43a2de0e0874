#include "index_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "row_split.h"
#include "wrapped_rows.h"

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
constexpr std::string_view kWidestKind = "constructor ";

// The name column stands 0.75 inch in, or further where the entries' font is too wide for
// the kinds to end before it.
IndexColumns ColumnsFor(const TListingContext& listing, TSpecialCanvas& SCanvas)
{
    const TListingState& state = listing.State;
    const std::int16_t right = static_cast<std::int16_t>(SCanvas.PageWidth - state.RightMargin);
    SCanvas.Font.Assign(*listing.Fonts.Base);
    const int kindWidth = std::max<int>(SCanvas.InchesToDeviceX(0.75f), TextWidthOf(SCanvas, kWidestKind));
    return {state.LeftMargin,
            Advanced(state.LeftMargin, kindWidth),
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
            const TFurnitureRow row =
                ArrangeFurnitureRow(listing_, canvas_, columns_.pageEdge, {listing_.Model.MainFileName.str(), {}, "Index"});
            DrawFurnitureItem(listing_, canvas_, row.left);
            DrawFurnitureItem(listing_, canvas_, row.right);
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
    void LayOutBody(TNEWPageInfo& info, std::int16_t page, std::int32_t entryCount)
    {
        const TStringList& entries = listing_.Model.IndexEntries;
        LayOutBodyLines(listing_, canvas_, info, page, entryCount, [&](TRowFlow& flow) {
            const std::string& entry = entries[static_cast<std::size_t>(state_.CurrentLine)];
            if (entry != previous_) LayOutEntry(entry, flow);
        });
    }

    void LayOutFooter()
    {
        state_.CursorY = static_cast<std::int16_t>(canvas_.PageHeight - state_.BottomMargin);
        canvas_.SetFont(*listing_.Fonts.Header);
        DrawRuleAtCursor(listing_, canvas_, true, IndexRuleStyle(listing_.Options.Border));
    }

private:
    // The entry's kind, unit, line and page on its first row; a name or unit file too long for
    // its column goes on under itself in further rows.
    void LayOutEntry(const std::string& text, TRowFlow& flow)
    {
        TStringList& fields = listing_.Model.IndexFields;
        fields.Clear();
        SplitIndexFields(text, fields);
        const IndexEntryFields entry = ReadIndexFields(fields);
        LetterHeading(entry.name.substr(0, 1));
        canvas_.Font.Assign(*listing_.Fonts.Base);
        const bool showLine = listing_.Options.LineNo == 1 && entry.hasLine;
        const int lineWidth = canvas_.TextWidth(entry.line), pageWidth = canvas_.TextWidth(entry.page);
        const int blank = canvas_.TextWidth(" ");
        const int nameRoom = columns_.unitFile - blank - columns_.name;
        const int numbersLeft =
            std::min(columns_.pageEdge - pageWidth, showLine ? columns_.lineEdge - lineWidth : kWidestText);
        const int unitRoom = numbersLeft - blank - columns_.unitFile;
        std::string_view name = entry.name, unitFile = entry.unitFile;
        flow.Draw(columns_.kind, entry.kind);
        flow.Draw(columns_.name, TakeRowPiece(name, nameRoom));
        flow.Draw(columns_.unitFile, TakeRowPiece(unitFile, unitRoom));
        if (showLine) flow.Draw(Advanced(columns_.lineEdge, -lineWidth), entry.line);
        flow.Draw(Advanced(columns_.pageEdge, -pageWidth), entry.page);
        while (!name.empty() || !unitFile.empty()) {
            if (!flow.NewRow()) return;
            if (!name.empty()) flow.Draw(columns_.name, TakeRowPiece(name, nameRoom));
            if (!unitFile.empty()) flow.Draw(columns_.unitFile, TakeRowPiece(unitFile, unitRoom));
        }
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
        previous_ = text;
    }

    // The letter heading where the first letter changes (ASCII case aside).
    void LetterHeading(const std::string& letter)
    {
        if (letter.empty() || LowerCase(letter) == LowerCase(lastLetter_)) return;
        canvas_.Font.Assign(*listing_.Fonts.Header);
        if (draw_) canvas_.TextOut(state_.LeftMargin, state_.CursorY, UpperCase(letter));
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
        lastLetter_ = letter;
    }

    // The part of text that fits room, taken off its front: the whole text when it fits,
    // else up to its last blank that fits, else as many characters as fit.
    std::string_view TakeRowPiece(std::string_view& text, int room)
    {
        std::size_t length = text.size();
        if (TextWidthOf(canvas_, text) > room) {
            length = FittingStart(canvas_, text, room);
            const std::size_t blank = text.substr(0, length).find_last_of(' ');
            if (length < text.size() && blank != std::string_view::npos && blank > 0) length = blank + 1;
        }
        const std::string_view piece = text.substr(0, length);
        text.remove_prefix(length);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        return piece;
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
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t pageNumber) {
        const bool draw = info.DrawPass == 1;
        IndexPage page(listing, SCanvas, draw);
        page.LayOutHeader();
        page.LayOutBody(info, pageNumber, layout.LineCount);
        ReserveFooter(listing);
        if (draw) page.LayOutFooter();
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
