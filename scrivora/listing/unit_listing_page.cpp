#include "unit_listing_page.h"

#include "block_brackets.h"
#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "unit_index_entry.h"
#include "word_slots.h"

#include "scrivora/preview/special_canvas.h"
#include "scrivora/source/text_helpers.h"

#include "platform/file_names.h"
#include "platform/pascal_text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPageBreakWord = "@@@@@";
// The last word of every line: it takes part in the word analysis, so that a "{" at the end
// of a line opens a comment on the next, and is never drawn.
constexpr std::string_view kEndWord = "```";
// A row number's colon ends this far left of the left margin.
constexpr std::int16_t kRowNumberGap = 30;

enum PageStateArray : std::size_t {
    SavedRowNumber = 0, SavedNestLevel, StateSaved, SavedCommentState, SavedLineX, SavedBracketCount,
    SavedInDeclaration
};

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

// How a line ended: it is done, it ended the page, or it ended the page before words of its
// own that the next page begins with.
struct LineEnd {
    bool pageEnded = false;
    std::int16_t resumeAt = 0;   // offset into the trimmed line; 0 when the line is done
};

class UnitPage {
public:
    UnitPage(TListingContext& listing, TNEWPageInfo& info, TSpecialCanvas& canvas, const TWordRules& rules,
             std::int16_t page)
        : listing_(listing), options_(listing.Options), model_(listing.Model), state_(listing.State),
          unit_(listing.Unit), info_(info), canvas_(canvas), rules_(rules), page_(page),
          draw_(info.DrawPass == 1)
    {
    }

    void LayOut();

private:
    void StartState();
    void RestoreSavedState();
    void SaveNextPageState(std::int16_t resumeAt);
    LineEnd LayOutLine(const std::string& line, std::int16_t resumeAt);
    void AnalyseWords(std::string_view words, std::string_view heading);
    std::int16_t PageBreakTail(std::string_view trimmed, std::string_view text) const;
    void BreakPage();
    void GapRow();
    void DrawWords();
    void DrawWord(std::int16_t k);
    void SeparatorRow();
    void NumberedRow();
    void NewRow();
    void MakeIndexEntry(std::string_view heading, std::string_view keyword);
    bool RowFitsAboveFooter() const;

    TListingContext& listing_;
    const TDocSettings& options_;
    TListingModel& model_;
    TListingState& state_;
    TUnitPageState& unit_;
    TNEWPageInfo& info_;
    TSpecialCanvas& canvas_;
    const TWordRules& rules_;
    const std::int16_t page_;
    const bool draw_;
    std::int16_t bodyTop_ = 0;
};

void UnitPage::LayOut()
{
    if (options_.Header == 1) DrawPageHeader(listing_, canvas_, draw_);
    StartState();
    ReserveFooter(listing_);
    bodyTop_ = state_.CursorY;
    const TStringList& lines = model_.ListingLines;
    const auto lineCount = static_cast<std::int32_t>(lines.Count());
    std::int16_t resumeAt = page_ > 1 ? listing_.UnitPageStarts[static_cast<std::size_t>(page_)].ResumeAt : 0;
    LineEnd end;
    // A page takes at least one line, so a sheet too short for any still moves on.
    for (bool first = true; state_.CurrentLine < lineCount && (first || BodyRowFits(listing_, canvas_)); first = false) {
        end = LayOutLine(lines[static_cast<std::size_t>(state_.CurrentLine)], resumeAt);
        resumeAt = 0;
        if (end.pageEnded) break;
    }
    BracketPageEnd(listing_, canvas_, draw_);
    if (options_.Footer == 1 && draw_) DrawPageFooter(listing_, canvas_, page_);
    unit_.CommentState = 0;
    if (model_.InBraceComment) unit_.CommentState = 1;
    if (model_.InParenComment) unit_.CommentState = 2;
    if (model_.InQuote) unit_.CommentState = 3;
    if (model_.InBraceComment && model_.InParenComment) unit_.CommentState = 4;
    SaveNextPageState(end.resumeAt);
    if (draw_) info_.IndexedPages.set(static_cast<std::size_t>(page_));
}

// Page 1 starts as the reset before the listing leaves the state; every later page from the
// state saved when the page before it was first completed, the comment and quote flags
// included, so that it is the same page in whatever order the pages are asked for.
void UnitPage::StartState()
{
    auto& table = model_.PageStateTable;
    const auto p = static_cast<std::size_t>(page_);
    if (page_ == 1) {
        unit_ = TUnitPageState{};
        model_.InBraceComment = model_.InParenComment = model_.InQuote = false;
        table[SavedRowNumber][1] = 1;
        table[SavedNestLevel][1] = 0;
        table[StateSaved][1] = 0;
        table[SavedCommentState][1] = 0;
        table[SavedLineX][1] = state_.LeftMargin;
        table[SavedBracketCount][1] = 0;
        table[SavedInDeclaration][1] = 0;
    } else if (table[StateSaved][p] == 1) {
        RestoreSavedState();
        CarryBrackets(listing_);
    }
    if (unit_.NestLevel == 0) ClearBrackets(listing_);
}

void UnitPage::RestoreSavedState()
{
    const auto& table = model_.PageStateTable;
    const auto p = static_cast<std::size_t>(page_);
    const TUnitPageStart& start = listing_.UnitPageStarts[p];
    unit_.RowNumber = start.RowNumber;
    unit_.NestLevel = table[SavedNestLevel][p];
    unit_.CommentState = table[SavedCommentState][p];
    unit_.LineX = table[SavedLineX][p];
    unit_.BracketCount = table[SavedBracketCount][p];
    unit_.InDeclaration = table[SavedInDeclaration][p];
    model_.InBraceComment = start.InBraceComment;
    model_.InParenComment = start.InParenComment;
    model_.InQuote = start.InQuote;
    unit_.InMessageCall = start.InMessageCall;
    unit_.InTypeSection = start.InTypeSection;
    unit_.InImplementation = start.InImplementation;
    unit_.InRepeat = start.InRepeat;
    unit_.BlockStartX = start.BlockStartX;
    unit_.IfStartX = start.IfStartX;
}

// The start state of the next page, once per run: the first pass that completes this page
// records it. The last possible page has no next.
void UnitPage::SaveNextPageState(std::int16_t resumeAt)
{
    if (page_ >= kMaxListingPages) return;
    auto& table = model_.PageStateTable;
    const auto next = static_cast<std::size_t>(page_ + 1);
    if (table[StateSaved][next] != 0) return;
    table[SavedRowNumber][next] = Low16(unit_.RowNumber);
    table[SavedNestLevel][next] = unit_.NestLevel;
    table[StateSaved][next] = 1;
    table[SavedCommentState][next] = unit_.CommentState;
    table[SavedLineX][next] = unit_.LineX;
    table[SavedBracketCount][next] = unit_.BracketCount;
    table[SavedInDeclaration][next] = unit_.InDeclaration;
    TUnitPageStart& start = listing_.UnitPageStarts[next];
    start.RowNumber = unit_.RowNumber;
    start.InBraceComment = model_.InBraceComment;
    start.InParenComment = model_.InParenComment;
    start.InQuote = model_.InQuote;
    start.InMessageCall = unit_.InMessageCall;
    start.InTypeSection = unit_.InTypeSection;
    start.InImplementation = unit_.InImplementation;
    start.InRepeat = unit_.InRepeat;
    start.BlockStartX = unit_.BlockStartX;
    start.IfStartX = unit_.IfStartX;
    start.ResumeAt = resumeAt;
}

// Where the words after a page-break word begin in the trimmed line, or 0 when none follow.
std::int16_t UnitPage::PageBreakTail(std::string_view trimmed, std::string_view text) const
{
    const std::string_view tail = TrimLeftView(text.substr(kPageBreakWord.size()));
    return tail.empty() ? 0 : static_cast<std::int16_t>(trimmed.size() - tail.size());
}

LineEnd UnitPage::LayOutLine(const std::string& line, std::int16_t resumeAt)
{
    const std::string trimmed = TrimText(line);
    const std::string_view text = std::string_view(trimmed).substr(static_cast<std::size_t>(resumeAt));
    LineEnd end;
    if (options_.Auto == 1 && text.empty()) {
        ++state_.CurrentLine;
        return end;
    }
    // A page-break word ends the page; words after it begin the next page as a line of their own.
    const bool pageBreak = FirstWord(text) == kPageBreakWord;
    if (pageBreak) end.resumeAt = PageBreakTail(trimmed, text);
    unit_.NextLineX = 0;
    if (options_.LineNo == 1 && !pageBreak) NumberedRow();
    canvas_.Font.Assign(*listing_.Fonts.Base);
    AnalyseWords(pageBreak ? kPageBreakWord : text, text);
    BracketLineStep(listing_, canvas_, draw_);
    if (unit_.LineX == 0) unit_.LineX = state_.LeftMargin;
    if (unit_.NextLineX == 0) unit_.NextLineX = unit_.LineX;
    state_.CursorX = unit_.LineX;
    if (pageBreak) {
        BreakPage();
        end.pageEnded = true;
    } else {
        GapRow();
        DrawWords();
        SeparatorRow();
        unit_.BlockOpened = unit_.BlockClosed = false;
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
    }
    unit_.LineX = unit_.NextLineX;
    if (end.resumeAt == 0) ++state_.CurrentLine;
    return end;
}

// The words of the line and the end word after them, each analysed in turn with the text
// from it to the end of the line.
void UnitPage::AnalyseWords(std::string_view words, std::string_view heading)
{
    std::string work(words);
    work += ' ';
    work += kEndWord;
    SplitIntoWordSlots(work, state_);
    const TRoutineHeadingHandler onHeading = [&](std::string_view keyword) { MakeIndexEntry(heading, keyword); };
    std::size_t offset = 0;
    for (std::int16_t k = 0; k < state_.WordCount; ++k) {
        const std::size_t length = state_.WordSlots[static_cast<std::size_t>(k)].Text.size();
        AnalyseWord(listing_, k, std::string_view(work).substr(offset), rules_, onHeading);
        offset += length + 1;
    }
}

// The index collects each page's routines once per run, from the page drawn.
void UnitPage::MakeIndexEntry(std::string_view heading, std::string_view keyword)
{
    if (!draw_ || !unit_.InImplementation || info_.IndexedPages.test(static_cast<std::size_t>(page_))) return;
    const std::optional<std::int32_t> row =
        options_.LineNo == 1 ? std::optional<std::int32_t>(unit_.RowNumber) : std::nullopt;
    model_.IndexEntries.Add(UnitIndexEntry(heading, keyword, NamePart(model_.ListingFileName.str()), page_, row));
}

void UnitPage::BreakPage()
{
    const std::int16_t letter = canvas_.TextHeight("X");
    while (state_.CursorY + letter < canvas_.PageHeight - state_.BottomMargin - letter)
        state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
}

bool UnitPage::RowFitsAboveFooter() const
{
    return state_.CursorY < canvas_.PageHeight - state_.BottomMargin - canvas_.TextHeight("X") &&
           state_.CursorY > bodyTop_;
}

void UnitPage::GapRow()
{
    if (!unit_.GapBefore) return;
    unit_.GapBefore = false;
    if (!RowFitsAboveFooter()) return;
    state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
    if (options_.LineNo == 1) NumberedRow();
}

void UnitPage::NumberedRow()
{
    canvas_.Font.Assign(*listing_.Fonts.Line);
    const std::string text = IntToStr(unit_.RowNumber) + ":";
    const auto x = static_cast<std::int16_t>(state_.LeftMargin - canvas_.TextWidth(text) - kRowNumberGap);
    if (draw_) canvas_.TextOut(x, state_.CursorY, text);
    ++unit_.RowNumber;
}

// A further row of the same line, at the line's own x.
void UnitPage::NewRow()
{
    state_.CursorX = unit_.LineX;
    state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
    if (options_.LineNo == 1) NumberedRow();
}

// Every word but the end word; a word that would cross the right edge goes to the next row,
// and the widths are measured in the font of the word just drawn.
void UnitPage::DrawWords()
{
    const auto last = static_cast<std::int16_t>(state_.WordCount - 2);
    for (std::int16_t k = 0; k <= last; ++k) {
        DrawWord(k);
        if (k < last && state_.CursorX + canvas_.TextWidth(state_.WordSlots[static_cast<std::size_t>(k + 1)].Text + " ") >
                            state_.RightEdge)
            NewRow();
    }
}

// A word in the font of its style. A word wider than a whole row is drawn over as many rows
// as it needs, each piece as long as fits, so none of it runs off the sheet; any other word
// is drawn whole.
void UnitPage::DrawWord(std::int16_t k)
{
    TWordSlot& slot = state_.WordSlots[static_cast<std::size_t>(k)];
    ApplyWordFont(listing_, canvas_, slot.Style);
    const std::string blank = IsSectionLine(state_) ? "" : " ";
    std::string_view rest = slot.Text;
    while (rest.size() > 1 && canvas_.TextWidth(std::string(rest)) > state_.RightEdge - unit_.LineX) {
        std::size_t fits = 1, wider = rest.size();
        while (wider - fits > 1) {
            const std::size_t middle = (fits + wider) / 2;
            if (canvas_.TextWidth(std::string(rest.substr(0, middle))) <= state_.RightEdge - state_.CursorX) fits = middle;
            else wider = middle;
        }
        if (draw_) canvas_.TextOut(state_.CursorX, state_.CursorY, std::string(rest.substr(0, fits)));
        rest.remove_prefix(fits);
        NewRow();
        ApplyWordFont(listing_, canvas_, slot.Style);
    }
    const std::string piece(rest);
    if (draw_) canvas_.TextOut(state_.CursorX, state_.CursorY, piece + blank);
    state_.CursorX = Advanced(state_.CursorX, canvas_.TextWidth(piece + " "));
    slot.Style = wsBase;
}

void UnitPage::SeparatorRow()
{
    if (!unit_.RuleAfter) return;
    unit_.RuleAfter = false;
    if (!RowFitsAboveFooter()) return;
    canvas_.Pen.SetStyle(options_.Spacer == 1 ? TPenStyle::psSolid : TPenStyle::psClear);
    state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
    canvas_.Pen.SetWidth(1);
    canvas_.Pen.SetMode(TPenMode::pmBlack);
    const auto y = static_cast<std::int16_t>(state_.CursorY + canvas_.TextHeight("H") / 2);
    if (draw_) {
        canvas_.MoveTo(state_.LeftMargin, y);
        canvas_.LineTo(state_.RightEdge, y);
    }
    canvas_.Pen.SetStyle(TPenStyle::psSolid);
    unit_.NextLineX = state_.LeftMargin;
    if (options_.LineNo == 1) NumberedRow();
}

} // namespace

void PrintUnitListingPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas, const TWordRules& rules)
{
    TPageLayout layout;
    layout.LineCount = static_cast<std::int32_t>(listing.Model.ListingLines.Count());
    layout.Prepare = [&] {
        PrepareSectionFont(listing);
        PreparePageGeometry(listing, SCanvas);
    };
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t page) { UnitPage(listing, info, SCanvas, rules, page).LayOut(); };
    RunListingPage(listing, Info, SCanvas, layout);
}

void PrintPreview2PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    PrintUnitListingPage(listing, Info, SCanvas, ApplyNestingRules);
}
