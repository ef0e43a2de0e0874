#include "unit_listing_page.h"

#include "block_brackets.h"
#include "page_furniture.h"
#include "page_geometry.h"
#include "paging_protocol.h"
#include "unit_index_entry.h"
#include "row_split.h"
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
    bool carried = false;        // the page began with the rest of a line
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
    LineEnd ContinueLine(const TCarriedLine& carried);
    LineEnd EndLine(bool allDrawn);
    void AnalyseWords(std::string_view words, std::string_view heading);
    std::int16_t PageBreakTail(std::string_view trimmed, std::string_view text) const;
    void BreakPage();
    void GapRow();
    bool DrawWords(bool sectionLine);
    bool DrawWord(std::int16_t k, bool sectionLine);
    void CarryRest(std::int16_t k, std::string_view rest, bool sectionLine);
    bool NextRowFits() const { return ::NextRowFits(listing_, canvas_, rowHeight_); }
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
    // The height of a row: a letter of the base font.
    std::int16_t rowHeight_ = 0;
    // The rest of the line the page ended inside, for the next page.
    TCarriedLine carried_;
};

void UnitPage::LayOut()
{
    if (options_.Header == 1) DrawPageHeader(listing_, canvas_, draw_);
    StartState();
    ReserveFooter(listing_);
    bodyTop_ = state_.CursorY;
    rowHeight_ = BaseRowHeight(listing_, canvas_);
    const TStringList& lines = model_.ListingLines;
    const auto lineCount = static_cast<std::int32_t>(lines.Count());
    const TUnitPageStart* start = page_ > 1 && model_.PageStateTable[StateSaved][static_cast<std::size_t>(page_)] == 1
                                      ? &listing_.UnitPageStarts[static_cast<std::size_t>(page_)]
                                      : nullptr;
    std::int16_t resumeAt = start ? start->ResumeAt : 0;
    LineEnd end;
    if (start && !start->Carried.Words.empty() && state_.CurrentLine < lineCount) end = ContinueLine(start->Carried);
    // A page takes at least one row of its list, so a sheet too short for any still moves on.
    for (bool first = !end.carried; !end.pageEnded && state_.CurrentLine < lineCount &&
                                    (first || BodyRowFits(listing_, canvas_));
         first = false) {
        end = LayOutLine(lines[static_cast<std::size_t>(state_.CurrentLine)], resumeAt);
        resumeAt = 0;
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
    start.Carried = carried_;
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
    if (!pageBreak) {
        GapRow();
        return EndLine(DrawWords(IsSectionLine(state_)));
    }
    BreakPage();
    end.pageEnded = true;
    unit_.LineX = unit_.NextLineX;
    if (end.resumeAt == 0) ++state_.CurrentLine;
    return end;
}

// The rest of the line the page before ended inside: its words as analysed there, from a
// numbered row of their own at the line's x.
LineEnd UnitPage::ContinueLine(const TCarriedLine& carried)
{
    unit_.NextLineX = carried.NextLineX;
    unit_.RuleAfter = carried.RuleAfter;
    const std::size_t count = std::min(carried.Words.size(), state_.WordSlots.size() - 1);
    std::copy_n(carried.Words.begin(), count, state_.WordSlots.begin());
    state_.WordSlots[count] = {std::string(kEndWord), wsBase};
    state_.WordCount = static_cast<std::int16_t>(count + 1);
    if (options_.LineNo == 1) NumberedRow();
    state_.CursorX = unit_.LineX;
    LineEnd end = EndLine(DrawWords(carried.SectionLine));
    end.carried = true;
    return end;
}

// After the words of a line: when all were drawn, its separator row and the step to the next
// row; otherwise the page ends inside the line, which goes on on the next page.
LineEnd UnitPage::EndLine(bool allDrawn)
{
    unit_.BlockOpened = unit_.BlockClosed = false;
    if (!allDrawn) return {.pageEnded = true};
    SeparatorRow();
    state_.CursorY = Advanced(state_.CursorY, state_.LineHeight);
    unit_.LineX = unit_.NextLineX;
    ++state_.CurrentLine;
    return {};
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

// The cursor goes down by whole line heights to the foot of the body, in one step: the loop
// it stands for ends whatever the line height and the sheet.
void UnitPage::BreakPage()
{
    const int letter = canvas_.TextHeight("X");
    const int room = canvas_.PageHeight - state_.BottomMargin - letter - (state_.CursorY + letter);
    if (room <= 0 || state_.LineHeight <= 0) return;
    state_.CursorY = Advanced(state_.CursorY, (room + state_.LineHeight - 1) / state_.LineHeight * state_.LineHeight);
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
    if (draw_) canvas_.TextOut(RowNumberLeft(state_, canvas_.TextWidth(text)), state_.CursorY, text);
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
// and the widths are measured in the font of the word just drawn. A row that would cross the
// body limit is not begun: the rest of the line is carried to the next page. Whether every
// word was drawn.
bool UnitPage::DrawWords(bool sectionLine)
{
    const auto last = static_cast<std::int16_t>(state_.WordCount - 2);
    for (std::int16_t k = 0; k <= last; ++k) {
        if (!DrawWord(k, sectionLine)) return false;
        if (k == last) break;
        const TWordSlot& next = state_.WordSlots[static_cast<std::size_t>(k + 1)];
        if (state_.CursorX + canvas_.TextWidth(next.Text + " ") <= state_.RightEdge) continue;
        if (!NextRowFits()) {
            CarryRest(static_cast<std::int16_t>(k + 1), next.Text, sectionLine);
            return false;
        }
        NewRow();
    }
    return true;
}

// A word in the font of its style. A word wider than a whole row is drawn over as many rows
// as it needs, each piece as long as fits, so none of it runs off the sheet; any other word
// is drawn whole. Whether all of it was drawn on this page.
bool UnitPage::DrawWord(std::int16_t k, bool sectionLine)
{
    TWordSlot& slot = state_.WordSlots[static_cast<std::size_t>(k)];
    ApplyWordFont(listing_, canvas_, slot.Style);
    std::string_view rest = slot.Text;
    while (canvas_.TextWidth(std::string(rest)) > state_.RightEdge - unit_.LineX) {
        const std::size_t fits = FittingStart(canvas_, rest, state_.RightEdge - state_.CursorX);
        if (fits >= rest.size()) break;
        if (draw_) canvas_.TextOut(state_.CursorX, state_.CursorY, std::string(rest.substr(0, fits)));
        rest.remove_prefix(fits);
        if (!NextRowFits()) {
            CarryRest(k, rest, sectionLine);
            return false;
        }
        NewRow();
        ApplyWordFont(listing_, canvas_, slot.Style);
    }
    const std::string piece(rest);
    if (draw_) canvas_.TextOut(state_.CursorX, state_.CursorY, sectionLine ? piece : piece + " ");
    state_.CursorX = Advanced(state_.CursorX, std::max<int>(canvas_.TextWidth(piece + " "), 0));
    slot.Style = wsBase;
    return true;
}

// The page ends inside the line: word k from rest on and the words after it, as styled, begin
// the next page.
void UnitPage::CarryRest(std::int16_t k, std::string_view rest, bool sectionLine)
{
    const auto first = state_.WordSlots.begin() + k;
    carried_.Words.assign(first, state_.WordSlots.begin() + state_.WordCount - 1);
    carried_.Words.front().Text.assign(rest);
    carried_.NextLineX = unit_.NextLineX;
    carried_.RuleAfter = unit_.RuleAfter;
    carried_.SectionLine = sectionLine;
    unit_.RuleAfter = false;
}

void UnitPage::SeparatorRow()
{
    if (!unit_.RuleAfter) return;
    unit_.RuleAfter = false;
    if (!RowFitsAboveFooter() || !NextRowFits()) return;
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
        KeepRowNumbersPrintable(listing, SCanvas);
    };
    layout.LayOut = [&](TNEWPageInfo& info, std::int16_t page) { UnitPage(listing, info, SCanvas, rules, page).LayOut(); };
    RunListingPage(listing, Info, SCanvas, layout);
}

void PrintPreview2PrintPage(TListingContext& listing, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    PrintUnitListingPage(listing, Info, SCanvas, ApplyNestingRules);
}
