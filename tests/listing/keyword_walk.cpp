/*
 * Splits source lines into words, runs each word through the analysis and reports the layout state
 * the line leaves, carrying cursor and indent over to the next line. Line fixes the order: words,
 * brackets, a snapshot, then the rows. All steps change the shared TListingContext, so lines must
 * come in source order, after the geometry and body top are set.
 */
#include "keyword_walk.h"

#include "listing/block_brackets.h"
#include "listing/nesting_rules.h"
#include "listing/unit_word_styles.h"

#include "scrivora/source/text_helpers.h"

void UseLetterGeometry(TListingState& state)
{
    state.LeftMargin = 225;
    state.IndentWidth = 45;
    // Letter is 2550 units wide at this resolution, and 2550 - 225 leaves 2325.
    state.RightEdge = 2325;
    state.LineHeight = 50;
}

void KeywordWalk::StartBody(std::int16_t y)
{
    listing_.State.CursorY = y;
    bodyTop_ = y;
}

void KeywordWalk::AnalyseWords(const std::string& line)
{
    TListingState& state = listing_.State;
    const std::string workText = CutText(TrimText(line) + " ```");
    for (TWordSlot& slot : state.WordSlots) slot.Style = wsBase;
    std::string_view rest = workText;
    state.WordCount = 0;
    for (;;) {
        const std::size_t blank = rest.find(' ');
        const std::size_t k = static_cast<std::size_t>(state.WordCount);
        state.WordSlots[k].Text.assign(rest.substr(0, blank));
        // The rest still begins with the current word here; it is cut off only after the analysis.
        AnalyseWord(listing_, state.WordCount, rest, ApplyNestingRules,
                    [&](std::string_view keyword) { Headings.emplace_back(keyword); });
        ++state.WordCount;
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
}

void KeywordWalk::FinishRows()
{
    TListingState& state = listing_.State;
    TUnitPageState& unit = listing_.Unit;
    const auto nextRow = [&] { state.CursorY = static_cast<std::int16_t>(state.CursorY + state.LineHeight); };
    // At the body top only the final row is made. Lower down, with CursorY at 100 and both flags
    // set, the cursor moves to 150, 200 and then 250.
    if (unit.GapBefore && state.CursorY > bodyTop_) nextRow();
    unit.GapBefore = false;
    if (unit.RuleAfter && state.CursorY > bodyTop_) {
        nextRow();
        unit.NextLineX = state.LeftMargin;
    }
    unit.RuleAfter = false;
    unit.BlockOpened = unit.BlockClosed = false;
    nextRow();
    unit.LineX = unit.NextLineX;
}

TWalkedLine KeywordWalk::Line(const std::string& line)
{
    TListingState& state = listing_.State;
    TUnitPageState& unit = listing_.Unit;
    // Zero means "not set": if the words and brackets leave it so, the next line inherits this
    // line's x.
    unit.NextLineX = 0;
    AnalyseWords(line);
    if (canvas_) BracketLineStep(listing_, *canvas_, draw_);
    if (unit.LineX == 0) unit.LineX = state.LeftMargin;
    if (unit.NextLineX == 0) unit.NextLineX = unit.LineX;
    const TWalkedLine walked{unit.LineX,        unit.NextLineX, unit.NestLevel,   unit.InDeclaration,
                             unit.BracketCount, unit.GapBefore, unit.RuleAfter,   unit.BlockOpened,
                             unit.BlockClosed,  state.WordSlots[1].Style};
    FinishRows();
    return walked;
}

std::vector<TWalkedLine> KeywordWalk::Lines(const std::vector<std::string>& lines)
{
    std::vector<TWalkedLine> walked;
    for (const std::string& line : lines) walked.push_back(Line(line));
    return walked;
}
