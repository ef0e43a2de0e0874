#include "nesting_rules.h"

#include "platform/pascal_text.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace {

constexpr std::int16_t kMostCounted = std::numeric_limits<std::int16_t>::max();

using TLevelTable = std::array<std::int16_t, TUnitPageState::kDeepestLevel + 1>;

bool IsOneOf(std::string_view w, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), w) != words.end();
}

bool IsFirst(const TRuleWord& word) { return word.k == 0; }
bool After(const TRuleWord& word, std::string_view text) { return word.previous && *word.previous == text; }
bool AfterLowerCased(const TRuleWord& word, std::initializer_list<std::string_view> texts)
{
    return word.previous && IsOneOf(LowerCase(*word.previous), texts);
}
bool NotQuoted(const TRuleWord& word) { return !After(word, "'"); }

// The entry of a table indexed by level, or nothing for a level deeper than the tables reach.
std::int16_t* LevelEntry(TLevelTable& table, std::int16_t level)
{
    return level >= 0 && level <= TUnitPageState::kDeepestLevel ? &table[static_cast<std::size_t>(level)] : nullptr;
}

// The innermost realignment column recorded at any level, 0 when there is none. A level
// deeper than the tables has no column of its own, and taking an outer one would throw the
// line far back: there, nothing is realigned.
std::int16_t InnermostColumn(const TLevelTable& table, std::int16_t level)
{
    if (level > TUnitPageState::kDeepestLevel) return 0;
    const auto found = std::find_if(table.rbegin(), table.rend(), [](std::int16_t x) { return x > 0; });
    return found == table.rend() ? 0 : *found;
}

std::int16_t StepIn(const TListingState& state, std::int16_t x) { return IndentColumn(state, x + state.IndentWidth); }

void CountUp(std::int16_t& count)
{
    if (count < kMostCounted) ++count;
}

void OpenLevel(TListingContext& listing)
{
    TUnitPageState& unit = listing.Unit;
    unit.BlockOpened = true;
    CountUp(unit.NestLevel);
    unit.LineX = LevelColumn(listing.State, unit.NestLevel);
    unit.NextLineX = StepIn(listing.State, unit.LineX);
}

// A routine heading, and the start of the implementation part, leave every open block behind.
void ResetNesting(TUnitPageState& unit)
{
    unit.NestLevel = 0;
    unit.BracketCount = 0;
    unit.BlockStartX.fill(0);
    unit.IfStartX.fill(0);
}

void StartAtMargin(TListingContext& listing, bool contentsIndented)
{
    const TListingState& state = listing.State;
    listing.Unit.LineX = state.LeftMargin;
    listing.Unit.NextLineX = contentsIndented ? StepIn(state, state.LeftMargin) : state.LeftMargin;
}

// The line that begins with end, end; or until outside a type section.
void CloseStatementLevel(TListingContext& listing)
{
    TUnitPageState& unit = listing.Unit;
    unit.BlockClosed = true;
    unit.LineX = LevelColumn(listing.State, unit.NestLevel);
    if (std::int16_t* entry = LevelEntry(unit.BlockStartX, unit.NestLevel)) *entry = 0;
    if (std::int16_t* entry = LevelEntry(unit.IfStartX, unit.NestLevel)) *entry = 0;
    unit.NextLineX = unit.LineX;
    if (unit.NestLevel > 0) --unit.NestLevel;
    if (unit.NestLevel == 0) {
        unit.InDeclaration = 0;
        unit.RuleAfter = true;
        unit.NextLineX = listing.State.LeftMargin;
    }
}

// The end; of a declaration inside a type section.
void CloseDeclarationLevel(TListingContext& listing)
{
    TUnitPageState& unit = listing.Unit;
    unit.BlockClosed = true;
    unit.LineX = LevelColumn(listing.State, unit.NestLevel);
    if (unit.NestLevel > 0) --unit.NestLevel;
    if (unit.NestLevel == 0) {
        unit.NextLineX = listing.State.LeftMargin;
        unit.InDeclaration = 0;
    }
}

// Lines that start a section or a part of the unit.
void SectionRules(TListingContext& listing, const TRuleWord& word)
{
    TUnitPageState& unit = listing.Unit;
    if (!IsFirst(word)) return;
    if (word.w == "type") {
        unit.InTypeSection = true;
        StartAtMargin(listing, true);
        unit.GapBefore = true;
    }
    if (IsOneOf(word.w, {"unit", "uses", "end."})) {
        StartAtMargin(listing, true);
        unit.GapBefore = true;
    }
    if (IsOneOf(word.w, {"implementation", "interface"})) {
        StartAtMargin(listing, false);
        unit.GapBefore = true;
        unit.RuleAfter = true;
    }
    if (word.w == "implementation") {
        unit.InImplementation = true;
        // Whatever the interface left open, the implementation part starts with no
        // declaration and no block open, so its routine headings are recognised.
        unit.InDeclaration = 0;
        ResetNesting(unit);
    }
    if (word.w == "interface") unit.InImplementation = false;
}

void HeadingRules(TListingContext& listing, const TRuleWord& word, const TRoutineHeadingHandler& onHeading)
{
    TUnitPageState& unit = listing.Unit;
    if (!IsFirst(word) || unit.InDeclaration != 0) return;
    if (IsOneOf(word.w, {"procedure", "function", "constructor", "destructor"})) {
        if (listing.Options.Bold == 1) listing.State.WordSlots[1].Style = wsRoutineName;
        if (unit.InImplementation && onHeading) onHeading(word.w);
        unit.GapBefore = true;
        StartAtMargin(listing, false);
        ResetNesting(unit);
    }
    if (IsOneOf(word.w, {"var", "const"})) StartAtMargin(listing, true);
}

bool OpensDeclaration(const TRuleWord& word)
{
    const bool opener = (word.w == "class" && After(word, "=")) ||
                        (word.w == "record" && After(word, "=")) ||
                        (word.w == "record" && After(word, "packed") && word.beforePrevious &&
                         *word.beforePrevious == "=");
    return opener && word.rest.find(';') == std::string_view::npos;
}

// A case inside a record declaration is its variant part, not a statement: it opens nothing.
bool OpensStatementBlock(const TListingContext& listing, const TRuleWord& word)
{
    if (word.w == "case" && listing.Unit.InDeclaration != 0) return false;
    if (IsFirst(word) && IsOneOf(word.w, {"begin", "case", "asm"})) return true;
    return IsOneOf(word.w, {"begin", "case"}) && (AfterLowerCased(word, {"do", "then", "else"}) || After(word, ":"));
}

// A record begun inside a class or record declaration (a field's type, a nested type) has an
// end of its own: it opens a level, so that end closes the record and not the declaration
// around it. A record after "of" opens its level by the rule for it.
bool OpensInnerRecord(const TListingContext& listing, const TRuleWord& word)
{
    return word.w == "record" && listing.Unit.InDeclaration != 0 && !After(word, "of");
}

void BlockRules(TListingContext& listing, const TRuleWord& word)
{
    TUnitPageState& unit = listing.Unit;
    if (OpensInnerRecord(listing, word)) OpenLevel(listing);
    else if (OpensDeclaration(word)) {
        OpenLevel(listing);
        unit.InDeclaration = 1;
    }
    if (OpensStatementBlock(listing, word)) OpenLevel(listing);
    if (word.w == "if" && NotQuoted(word))
        if (std::int16_t* entry = LevelEntry(unit.IfStartX, unit.NestLevel)) *entry = unit.LineX;
    if (word.w == "else" && NotQuoted(word))
        if (const std::int16_t column = InnermostColumn(unit.IfStartX, unit.NestLevel)) unit.LineX = column;
    if (word.w == "repeat" && NotQuoted(word)) {
        OpenLevel(listing);
        unit.InRepeat = true;
        if (std::int16_t* entry = LevelEntry(unit.BlockStartX, unit.NestLevel)) *entry = unit.LineX;
    }
    if (word.w == "try" && NotQuoted(word)) {
        OpenLevel(listing);
        if (std::int16_t* entry = LevelEntry(unit.BlockStartX, unit.NestLevel)) *entry = unit.LineX;
    }
    if (IsOneOf(word.w, {"except", "finally"}) && NotQuoted(word))
        if (const std::int16_t column = InnermostColumn(unit.BlockStartX, unit.NestLevel)) {
            unit.LineX = column;
            unit.NextLineX = StepIn(listing.State, column);
        }
    if (word.w == "record" && After(word, "of")) OpenLevel(listing);
}

void ClosingRules(TListingContext& listing, const TRuleWord& word)
{
    TUnitPageState& unit = listing.Unit;
    if (!IsFirst(word)) return;
    if (word.w == "end;" && unit.InTypeSection) CloseDeclarationLevel(listing);
    if (IsOneOf(word.w, {"end", "end;"}) && !unit.InTypeSection) CloseStatementLevel(listing);
    if (word.w == "until" && unit.InRepeat) {
        unit.InRepeat = false;
        CloseStatementLevel(listing);
    }
}

} // namespace

std::int16_t IndentColumn(const TListingState& state, std::int32_t x)
{
    const std::int32_t deepest =
        std::max<std::int32_t>(state.LeftMargin, state.LeftMargin + 3 * (state.RightEdge - state.LeftMargin) / 4);
    return static_cast<std::int16_t>(std::min(x, deepest));
}

std::int16_t LevelColumn(const TListingState& state, std::int32_t level)
{
    return IndentColumn(state, state.LeftMargin + level * static_cast<std::int32_t>(state.IndentWidth));
}

void ApplyNestingRules(TListingContext& listing, const TRuleWord& word, const TRoutineHeadingHandler& onHeading)
{
    SectionRules(listing, word);
    if (listing.Unit.InImplementation) listing.Unit.InTypeSection = false;
    HeadingRules(listing, word, onHeading);
    BlockRules(listing, word);
    ClosingRules(listing, word);
}
