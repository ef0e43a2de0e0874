#include "form_listing_page.h"

#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "row_split.h"
#include "word_slots.h"

#include "scrivora/preview/special_canvas.h"
#include "scrivora/source/text_helpers.h"

#include <algorithm>
#include <string_view>

namespace {

// The arrays of the page-state table that hold the start state of each page.
constexpr std::size_t kSavedRowNumber = 0;       // low 16 bits of the row number
constexpr std::size_t kSavedRowNumberHigh = 1;   // high 16 bits
constexpr std::size_t kStateSaved = 2;
constexpr std::size_t kSavedFlags = 3;           // the quote and brace flags of the page's first line
constexpr std::size_t kSavedLineX = 4;
constexpr std::int16_t kInQuoteBit = 1, kInBracesBit = 2;

std::int32_t JoinHalves(std::int16_t low, std::int16_t high)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16 |
                                     static_cast<std::uint16_t>(low));
}

// The start state of the page; the rest of the line it begins with, if the page before ended
// inside one.
const TCarriedLine* RestorePageState(TListingContext& listing, std::int16_t page)
{
    TFormPageState& form = listing.Form;
    if (page == 1) {
        form = {};
        return nullptr;
    }
    const TPageStateTable& table = listing.Model.PageStateTable;
    const auto p = static_cast<std::size_t>(page);
    if (table[kStateSaved][p] != 1) return nullptr;
    form.RowNumber = JoinHalves(table[kSavedRowNumber][p], table[kSavedRowNumberHigh][p]);
    form.LineX = table[kSavedLineX][p];
    form.InQuote = (table[kSavedFlags][p] & kInQuoteBit) != 0;
    form.InBraces = (table[kSavedFlags][p] & kInBracesBit) != 0;
    return &listing.FormCarried[p];
}

// The first layout of a page fixes the start state of the page after it, and the rest of the
// line it ended inside; the last possible page has no page after it.
void SaveNextPageState(TListingContext& listing, std::int16_t page, const TCarriedLine& carried)
{
    if (page >= kMaxListingPages) return;
    TPageStateTable& table = listing.Model.PageStateTable;
    const auto next = static_cast<std::size_t>(page + 1);
    if (table[kStateSaved][next] == 1) return;
    const TFormPageState& form = listing.Form;
    const auto row = static_cast<std::uint32_t>(form.RowNumber);
    table[kSavedRowNumber][next] = static_cast<std::int16_t>(row & 0xFFFF);
    table[kSavedRowNumberHigh][next] = static_cast<std::int16_t>(row >> 16);
    table[kSavedLineX][next] = form.LineX;
    table[kSavedFlags][next] = static_cast<std::int16_t>((form.InQuote ? kInQuoteBit : 0) | (form.InBraces ? kInBracesBit : 0));
    table[kStateSaved][next] = 1;
    listing.FormCarried[next] = carried;
}

bool IsHintOrCaption(std::string_view lowerWord) { return lowerWord == "hint" || lowerWord == "caption"; }

// One page of the form's text, laid out and, in a drawing pass, drawn.
class FormPage {
public:
    FormPage(TListingContext& listing, TSpecialCanvas& canvas, bool draw, std::int16_t equalsLimit)
        : listing_(listing), state_(listing.State), form_(listing.Form), options_(listing.Options),
          canvas_(canvas), draw_(draw), equalsLimit_(equalsLimit),
          // Equal outside the values the Format dialog offers aligns nothing.
          equal_(options_.Equal >= 0 && options_.Equal <= 4 ? options_.Equal : 0)
    {
    }

    // Lays out the page's lines, beginning with the rest of the line the page before ended
    // inside, if any; returns the rest of the line this page ends inside.
    TCarriedLine LayOutBody(std::int32_t lineCount, const TCarriedLine* carried)
    {
        const TStringList& lines = listing_.Model.ListingLines;
        bodyTop_ = state_.CursorY;
        rowHeight_ = BaseRowHeight(listing_, canvas_);
        bool first = true, done = true;
        if (carried && !carried->Words.empty() && state_.CurrentLine < lineCount) {
            done = ContinueLine(*carried);
            first = false;
        }
        // A page takes at least one row of its list, so a sheet too short for any still moves on.
        while (done && state_.CurrentLine < lineCount && (first || BodyRowFits(listing_, canvas_))) {
            done = LayOutLine(lines[static_cast<std::size_t>(state_.CurrentLine)]);
            first = false;
        }
        return carried_;
    }

private:
    // Whether the line was done on this page.
    bool LayOutLine(const std::string& line)
    {
        const std::string text = TrimText(line);
        // A dropped blank line takes no row and leaves the indent positions as they are.
        if (options_.Auto == 1 && text.empty()) {
            ++state_.CurrentLine;
            return true;
        }
        form_.NextLineX = 0;
        if (options_.LineNo == 1) DrawRowNumber();
        canvas_.Font.Assign(*listing_.Fonts.Base);
        SplitIntoWordSlots(text, state_);
        const bool objectLine = AnalyseWords();
        if (form_.LineX == 0) form_.LineX = state_.LeftMargin;
        if (form_.NextLineX == 0) form_.NextLineX = form_.LineX;
        state_.CursorX = form_.LineX;
        if (objectLine) BlankRowBeforeObject();
        return EndLine(DrawWords());
    }

    // The rest of the line the page before ended inside, its words as analysed there, from a
    // numbered row of its own at the line's x.
    bool ContinueLine(const TCarriedLine& carried)
    {
        form_.NextLineX = carried.NextLineX;
        const std::size_t count = std::min(carried.Words.size(), state_.WordSlots.size());
        std::copy_n(carried.Words.begin(), count, state_.WordSlots.begin());
        state_.WordCount = static_cast<std::int16_t>(count);
        if (options_.LineNo == 1) DrawRowNumber();
        state_.CursorX = form_.LineX;
        return EndLine(DrawWords());
    }

    bool EndLine(bool allDrawn)
    {
        if (!allDrawn) return false;
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
        form_.LineX = form_.NextLineX;
        ++state_.CurrentLine;
        return true;
    }

    void DrawRowNumber()
    {
        canvas_.Font.Assign(*listing_.Fonts.Line);
        if (draw_) {
            const std::string number = IntToStr(form_.RowNumber) + ":";
            canvas_.TextOut(RowNumberLeft(state_, canvas_.TextWidth(number)), state_.CursorY, number);
        }
        ++form_.RowNumber;
    }

    // The "=" column of a line whose indent position is lineX; 0 when there is none. A column
    // where "= " would not end on the text area (a wide left margin with a high Equal) is none:
    // the line is laid out as without alignment instead of running off the sheet.
    std::int16_t EqualsColumn(std::int16_t lineX) const
    {
        const std::int32_t column = 2 * equal_ * static_cast<std::int32_t>(lineX);
        return column > 0 && column <= equalsLimit_ ? static_cast<std::int16_t>(column) : 0;
    }

    // Styles the words of the line and sets the flags and indent positions they call for.
    // The end of the line is one position past its last word: it matches none of the words
    // looked for, so a line ending with "{" or with a caption's opening quote carries the flag
    // to the lines that follow. Returns whether the line opens an object.
    bool AnalyseWords()
    {
        const std::int16_t count = state_.WordCount;
        bool objectLine = false;
        bool inText = form_.InQuote;  // between the quotes of a text, one carried in included
        bool afterOpeningBrace = false;
        for (std::int16_t w = 0; w <= count; ++w) {
            const std::string lw = w < count ? LowerCase(Word(w).Text) : std::string();
            const bool quoted = inText || form_.InQuote;
            if (lw == "'" && form_.InQuote) form_.InQuote = false;
            if (lw == "}" && !quoted) form_.InBraces = false;
            // An empty text ("''") opens no quote, and "{}" no binary data.
            if (w >= 3 && IsHintOrCaption(LowerCase(Word(w - 3).Text)) && Word(w - 2).Text == "=" &&
                Word(w - 1).Text == "'" && !form_.InBraces && lw != "'")
                form_.InQuote = true;
            if (afterOpeningBrace && lw != "'" && lw != "}") form_.InBraces = true;
            if (!quoted) SetNextIndent(lw);
            if (w < count && !form_.InQuote && !form_.InBraces) {
                if (w == 0 && lw == "object") {
                    form_.LineX = state_.LeftMargin;
                    form_.NextLineX = static_cast<std::int16_t>(state_.LeftMargin + state_.IndentWidth);
                    objectLine = true;
                    MarkReserved(Word(w), lw);
                } else if (lw == "end") {
                    form_.LineX = state_.LeftMargin;
                    MarkReserved(Word(w), lw);
                }
            }
            if (w < count) {
                if (form_.InBraces) Word(w).Style = wsComment;
                if (form_.InQuote) Word(w).Style = wsMessage;
            }
            afterOpeningBrace = lw == "{" && !quoted;
            if (lw == "'") inText = !inText;
        }
        return objectLine;
    }

    // Brackets that stand in a text are text: only the others shape the indent.
    void SetNextIndent(std::string_view lw)
    {
        const std::int16_t left = state_.LeftMargin, step = state_.IndentWidth;
        if (lw == "}" || lw == ")") form_.NextLineX = static_cast<std::int16_t>(left + step);
        else if (lw == "{") form_.NextLineX = static_cast<std::int16_t>(left + 3 * step);
        else if (lw == "(") form_.NextLineX = EqualsColumn(form_.LineX);
    }

    void MarkReserved(TWordSlot& slot, const std::string& lw) const
    {
        const auto& words = listing_.ReservedWords;
        const auto found = std::find(words.begin(), words.end(), lw);
        if (found == words.end()) return;
        slot.Style = wsReserved;
        if (options_.Reserve == 1) slot.Text = UpperCase(*found);
        else if (options_.Reserve == 2) slot.Text = LowerCase(*found);
    }

    // An object line gets a blank row before it, but not at the top of the body and not
    // where the page has no room left.
    void BlankRowBeforeObject()
    {
        if (state_.CursorY <= bodyTop_ ||
            state_.CursorY >= canvas_.PageHeight - state_.BottomMargin - canvas_.TextHeight("X"))
            return;
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
        if (options_.LineNo == 1) DrawRowNumber();
    }

    const TFont& StyleFont(std::int16_t style) const
    {
        switch (style) {
        case wsReserved: return *listing_.Fonts.Reserve;
        case wsComment: return *listing_.Fonts.Comment;
        case wsMessage: return *listing_.Fonts.Message;
        default: return *listing_.Fonts.Base;
        }
    }

    // The words of the line, a word that would cross the right edge on the next row, measured
    // in the font of the word just drawn. A row that would cross the body limit is not begun:
    // the rest of the line is carried to the next page. Whether every word was drawn.
    bool DrawWords()
    {
        const std::int16_t count = state_.WordCount;
        for (std::int16_t w = 0; w < count; ++w) {
            const TWordSlot& slot = Word(w);
            canvas_.Font.Assign(StyleFont(slot.Style));
            // The "=" moves to its column, but never back over the property name.
            if (slot.Text == "=")
                state_.CursorX = std::max(state_.CursorX, EqualsColumn(form_.LineX));
            if (!DrawWord(w)) return false;
            if (w + 1 == count || state_.CursorX + canvas_.TextWidth(Word(w + 1).Text + " ") <= state_.RightEdge)
                continue;
            if (!NextRowFits(listing_, canvas_, rowHeight_)) {
                CarryRest(static_cast<std::int16_t>(w + 1), Word(w + 1).Text);
                return false;
            }
            NewRow();
        }
        return true;
    }

    // A word wider than a whole row is drawn over as many rows as it needs, each piece as long
    // as fits; any other word is drawn whole. Whether all of it was drawn on this page.
    bool DrawWord(std::int16_t w)
    {
        const TFont& font = StyleFont(Word(w).Style);
        std::string_view rest = Word(w).Text;
        while (canvas_.TextWidth(std::string(rest)) > state_.RightEdge - form_.LineX) {
            const std::size_t fits = FittingStart(canvas_, rest, state_.RightEdge - state_.CursorX);
            if (fits >= rest.size()) break;
            if (draw_) canvas_.TextOut(state_.CursorX, state_.CursorY, std::string(rest.substr(0, fits)));
            rest.remove_prefix(fits);
            if (!NextRowFits(listing_, canvas_, rowHeight_)) {
                CarryRest(w, rest);
                return false;
            }
            NewRow();
            canvas_.Font.Assign(font);
        }
        const std::string word = std::string(rest) + " ";
        if (draw_) canvas_.TextOut(state_.CursorX, state_.CursorY, word);
        state_.CursorX = Advanced(state_.CursorX, std::max<int>(canvas_.TextWidth(word), 0));
        return true;
    }

    // A continuation row of the line, numbered and indented like it.
    void NewRow()
    {
        state_.CursorX = form_.LineX;
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
        if (options_.LineNo == 1) DrawRowNumber();
    }

    // The page ends inside the line: word w from rest on and the words after it, as styled,
    // begin the next page.
    void CarryRest(std::int16_t w, std::string_view rest)
    {
        const auto first = state_.WordSlots.begin() + w;
        carried_.Words.assign(first, state_.WordSlots.begin() + state_.WordCount);
        carried_.Words.front().Text.assign(rest);
        carried_.NextLineX = form_.NextLineX;
    }

    TWordSlot& Word(std::int16_t w) { return state_.WordSlots[static_cast<std::size_t>(w)]; }

    TListingContext& listing_;
    TListingState& state_;
    TFormPageState& form_;
    const TDocSettings& options_;
    TSpecialCanvas& canvas_;
    const bool draw_;
    const std::int16_t equalsLimit_;
    const std::int16_t equal_;
    std::int16_t bodyTop_ = 0;
    std::int16_t rowHeight_ = 0;   // a letter of the base font
    TCarriedLine carried_;
};

} // namespace

void PrintPreview3PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    TListingState& state = listing.State;
    std::int16_t equalsLimit = 0;
    TPageLayout layout;
    layout.LineCount = static_cast<std::int32_t>(listing.Model.ListingLines.Count());
    layout.Prepare = [&] {
        PreparePageGeometry(listing, SCanvas);
        KeepRowNumbersPrintable(listing, SCanvas);
        equalsLimit = static_cast<std::int16_t>(state.RightEdge - SCanvas.TextWidth("= "));
    };
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t page) {
        const bool draw = info.DrawPass == 1;
        if (listing.Options.Header == 1) DrawPageHeader(listing, SCanvas, draw);
        const TCarriedLine* carried = RestorePageState(listing, page);
        ReserveFooter(listing);
        const TCarriedLine rest = FormPage(listing, SCanvas, draw, equalsLimit).LayOutBody(layout.LineCount, carried);
        if (draw && listing.Options.Footer == 1) DrawPageFooter(listing, SCanvas, page);
        SaveNextPageState(listing, page, rest);
    };
    RunListingPage(listing, Info, SCanvas, layout);
}
