#include "unit_word_styles.h"

#include "scrivora/preview/special_canvas.h"

#include "platform/pascal_text.h"

#include <algorithm>
#include <array>

namespace {

// Only these words can be drawn as reserved words on the unit page, whatever the user's list
// holds besides them.
constexpr std::array<std::string_view, 58> kCandidateWords{
    "and", "array", "as", "asm", "begin", "case", "class", "const", "constructor", "destructor",
    "div", "do", "downto", "else", "end", "end.", "end;", "except", "export", "finally",
    "for", "function", "goto", "if", "implementation", "in", "inherited", "inline", "interface", "is",
    "library", "mod", "not", "object", "of", "or", "packed", "private", "procedure", "program",
    "property", "protected", "public", "raise", "record", "repeat", "set", "then", "to", "try",
    "type", "unit", "until", "uses", "var", "while", "with", "xor"};

constexpr std::array<std::string_view, 5> kSectionWords{"interface", "implementation", "private", "public",
                                                        "protected"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsCommentOrQuote(const TListingModel& model)
{
    return model.InQuote || model.InBraceComment || model.InParenComment;
}

// The message-call and quote flags as this word leaves them: the quoted text of a message
// call is what takes the message font.
void TrackMessageQuotes(TListingModel& model, TUnitPageState& unit, std::string_view w, std::string_view previous,
                        bool hasPrevious)
{
    if ((w == "messagedlg" || w == "showmessage") && !model.InBraceComment && !model.InParenComment)
        unit.InMessageCall = true;
    if (hasPrevious && previous == "'" && unit.InMessageCall) model.InQuote = true;
    if ((w == "'" || w == "'," || w == "+") && model.InQuote) model.InQuote = false;
    if (w == ")" || w == ");") {
        unit.InMessageCall = false;
        model.InQuote = false;
    }
}

// A line starts inside the brace or parenthesis comment the line before left open, or in code.
TWordPlace PlaceAtLineStart(const TListingModel& model)
{
    if (model.InBraceComment) return TWordPlace::BraceComment;
    if (model.InParenComment) return TWordPlace::ParenComment;
    return TWordPlace::Code;
}

// A candidate the user's list holds exactly is a reserved word, in the case Reserve asks for.
void StyleReservedWord(TListingContext& listing, TWordSlot& slot, const std::string& w)
{
    if (!IsOneOf(w, kCandidateWords)) return;
    if (std::find(listing.ReservedWords.begin(), listing.ReservedWords.end(), w) == listing.ReservedWords.end())
        return;
    if (listing.Options.Reserve == 1) slot.Text = UpperCase(w);
    else if (listing.Options.Reserve == 2) slot.Text = w;
    slot.Style = wsReserved;
}

} // namespace

void PrepareSectionFont(TListingContext& listing)
{
    TFont& section = *listing.Fonts.Section;
    section.Assign(*listing.Fonts.Reserve);
    switch (listing.Options.RStyle) {
    case 0: section.SetStyle(fsBold | fsUnderline); break;
    case 1: section.SetStyle(fsUnderline); break;
    case 2: section.SetStyle(fsItalic | fsUnderline); break;
    case 3: section.SetStyle(fsBold | fsItalic | fsUnderline); break;
    default: break;
    }
}

void AnalyseWord(TListingContext& listing, std::int16_t k, std::string_view rest, const TWordRules& rules,
                 const TRoutineHeadingHandler& onHeading)
{
    TListingModel& model = listing.Model;
    auto& wordSlots = listing.State.WordSlots;
    TWordSlot& slot = wordSlots[static_cast<std::size_t>(k)];
    const std::string w = LowerCase(slot.Text);
    if (slot.Style != wsRoutineName) slot.Style = wsBase;
    TUnitPageState& unit = listing.Unit;
    const TWordPlace before = k == 0 ? PlaceAtLineStart(model) : unit.WordPlace;
    unit.WordPlace = PlaceAfterWord(before, w);
    // A "//" comment, from the word that opens it to the end of the line: no flag, no rule.
    if (unit.WordPlace == TWordPlace::LineComment) {
        slot.Style = wsComment;
        return;
    }
    const bool hasPrevious = k > 0;
    const std::string* previous = hasPrevious ? &wordSlots[static_cast<std::size_t>(k - 1)].Text : nullptr;
    TrackMessageQuotes(model, unit, w, hasPrevious ? std::string_view(*previous) : std::string_view(), hasPrevious);
    // A comment holds the words between its delimiters, which stand in the base font.
    model.InBraceComment = before == TWordPlace::BraceComment && unit.WordPlace == TWordPlace::BraceComment;
    model.InParenComment = before == TWordPlace::ParenComment && unit.WordPlace == TWordPlace::ParenComment;
    // Text inside a string opens and closes no block, as the compiler reads it; a reserved
    // word there is still drawn as one.
    const bool inString = before == TWordPlace::String && unit.WordPlace == TWordPlace::String;
    if (!IsCommentOrQuote(model)) {
        TRuleWord word;
        word.k = k;
        word.w = w;
        word.previous = previous;
        word.beforePrevious = k > 1 ? &wordSlots[static_cast<std::size_t>(k - 2)].Text : nullptr;
        word.rest = rest;
        if (!inString) rules(listing, word, onHeading);
        StyleReservedWord(listing, slot, w);
        if (k == 0 && IsOneOf(w, kSectionWords)) slot.Style = wsSection;
    }
    if (model.InBraceComment || model.InParenComment) slot.Style = wsComment;
    if (model.InQuote) slot.Style = wsMessage;
}

const TFont* FontOfStyle(const TListingContext& listing, std::int16_t style)
{
    const TListingFonts& fonts = listing.Fonts;
    switch (style) {
    case wsBase: return fonts.Base;
    case wsReserved: return fonts.Reserve;
    case wsComment: return fonts.Comment;
    case wsMessage: return fonts.Message;
    case wsSection: return fonts.Section;
    case wsRoutineName: return fonts.Proc;
    default: return nullptr;
    }
}

bool IsSectionLine(const TListingState& state)
{
    return state.WordCount > 0 && IsOneOf(std::string_view(state.WordSlots[0].Text), kSectionWords);
}

void ApplyWordFont(const TListingContext& listing, TSpecialCanvas& SCanvas, std::int16_t style)
{
    if (const TFont* font = FontOfStyle(listing, style)) SCanvas.Font.Assign(*font);
}
