/*
 * Breaks Pascal source into logical lines and lists the routine headings of its implementation
 * section. ScanUnitText sends each physical line through ScanPhysicalLine, which spaces the tokens
 * and lets LogicalLineBuilder start new entries at certain keywords. Only when the whole text is
 * in UnitLines does ListRoutineHeadings walk it, since HeadingRules may have to pull following
 * entries into a heading. Both passes work on the same UnitLines, and the second rewrites entries
 * in place.
 */
#include "unit_scanner.h"

#include "text_helpers.h"
#include "token_spacing.h"

#include <array>
#include <utility>

namespace {

// After the shared token spacing: blanks reduced, ") ;" joined, and the blanks removed that
// the spacing put between a quote and a comment bracket or comma beside it.
constexpr std::array<TextReplacement, 10> kUnitReplacements{{
    {"    ", " "},
    {"   ", " "},
    {"  ", " "},
    {") ;", ");"},
    {"' (* '", "'(*'"},
    {"' *) '", "'*)'"},
    {"' { '", "'{'"},
    {"' } '", "'}'"},
    {"' , ", "', "},
    {"{ @newpage }", "@@@@@"},
}};

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> choices)
{
    for (const auto choice : choices)
        if (SameText(word, choice)) return true;
    return false;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Builds the logical lines of one physical line from its words.
class LogicalLineBuilder {
public:
    LogicalLineBuilder(const UnitScanOptions& options, TStringList& unitLines, UnitScanFlags& flags)
        : options_(options), unitLines_(unitLines), flags_(flags)
    {
        // Each physical line starts with clear flags, so a comment or quote left open on one line
        // has no effect on the breaks in the next.
        flags_ = {};
    }

    void AddWord(std::string_view word, std::size_t index)
    {
        // The rules run before the word is appended, so a break puts the keyword at the start of
        // the new entry: the words "x := 1; end;" give "x := 1; " and "end; ".
        ApplyWordRules(word, index);
        // An entry never grows past kMaxText: a word that does not fit is cut, and further words
        // are dropped until a break empties line_.
        if (line_.size() < kMaxText) {
            line_.append(word.substr(0, kMaxText - line_.size()));
            if (line_.size() < kMaxText) line_ += ' ';
        }
    }

    void Finish()
    {
        if (!line_.empty()) unitLines_.Add(std::move(line_));
    }

private:
    void Emit()
    {
        unitLines_.Add(std::move(line_));
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        line_.clear();
    }

    void ApplyWordRules(std::string_view word, std::size_t index)
    {
        if (SameText(word, "{")) flags_.InBraceComment = 1;
        else if (SameText(word, "}")) flags_.InBraceComment = 0;
        else if (SameText(word, "(*")) flags_.InParenComment = 1;
        else if (SameText(word, "*)")) flags_.InParenComment = 0;
        // The comment flags are updated first, so a bracket that opens the line counts too. The
        // first word causes no break, as nothing stands before it and Emit would add an empty
        // entry.
        if (index < 1 || flags_.InBraceComment || flags_.InParenComment) return;
        if (word == "'") flags_.InQuote = !flags_.InQuote;
        else if (word == ")" || word == ");") flags_.InQuote = 0;
        if (flags_.InQuote) return;
        if (IsOneOf(word, {"end;", "end", "until", "asm"})) Emit();
        const bool isBegin = SameText(word, "begin");
        if ((isBegin || SameText(word, "case")) && options_.Begins == 1) Emit();
        // After one of these words a "begin" further along the same physical line starts a new
        // entry even when Begins is not 1.
        if (IsOneOf(word, {"try", "finally", "except", "repeat"})) inBlock_ = true;
        if (inBlock_ && isBegin) Emit();
    }

    const UnitScanOptions& options_;
    TStringList& unitLines_;
    UnitScanFlags& flags_;
    std::string line_;
    bool inBlock_ = false;  // a "try", "finally", "except" or "repeat" was seen on this line
};

// The lower-case, trimmed form of a UnitLines entry.
std::string LowerTrimmed(std::string_view entry) { return LowerCase(TrimmedView(entry)); }

// Heading rules of pass 2, on the lines from index i on.
class HeadingRules {
public:
    HeadingRules(TStringList& unitLines, std::size_t index) : unitLines_(unitLines), index_(index)
    {
        line_ = LowerTrimmed(unitLines_[index_]) + ' ';
    }

    // A heading counts as whole once ") :" appears, the end of the parameters before the result
    // type. "function Sum ( a : integer ;" followed by "b : integer ) : integer ;" needs one Join.
    // At most three entries are joined to the first; a function without parameters keeps its
    // entry's text unless a Join was needed.
    void ApplyFunctionRules()
    {
        if (!Contains(line_, "(") && !Contains(line_, ") :") && !Contains(line_, ";")) Join();
        for (int pass = 0; pass < 2; ++pass)
            if (Contains(line_, "(") && !Contains(line_, ") :")) Join();
        if (!Contains(line_, ") :")) return;
        const auto lastSemicolon = line_.rfind(';');
        // The entry is replaced by line_, so its text becomes lower case, and what follows the
        // last semicolon is cut off.
        unitLines_.Put(index_, lastSemicolon == std::string::npos ? std::string() : line_.substr(0, lastSemicolon + 1));
    }

    // Also for constructors and destructors.
    void ApplyProcedureRules()
    {
        if (!Contains(line_, ");") && !Contains(line_, "(") && !Contains(line_, ";")) Join();
        for (int pass = 0; pass < 2; ++pass)
            if (Contains(line_, " (") && !Contains(line_, ");")) Join();
        if (!Contains(line_, " (") || !Contains(line_, ");")) return;
        // Cuts behind the first ");", so "procedure p ( x : byte ); begin" keeps only "procedure p
        // ( x : byte );". Semicolons between parameters do not match, as no bracket precedes them.
        unitLines_.Put(index_, line_.substr(0, line_.find(");") + 2));
    }

private:
    // Takes the next line into this heading; UnitLines keeps its number of entries.
    void Join()
    {
        if (index_ + 1 >= unitLines_.Count()) return;
        std::string joined(TrimmedView(unitLines_[index_]));
        (joined += ' ') += TrimmedView(unitLines_[index_ + 1]);
        unitLines_.Put(index_, CutText(joined));
        unitLines_.Delete(index_ + 1);
        // The blank entry makes up for the deleted one, so the count that ListRoutineHeadings took
        // before its loop stays valid. Only entries after index_ move, so line numbers already
        // listed stay right.
        unitLines_.Add(" ");
        line_ = LowerTrimmed(unitLines_[index_]);
    }

    TStringList& unitLines_;
    std::size_t index_;
    std::string line_;  // L: the heading in lower case
};

// The comparison is case-sensitive, so the heading must already be in lower case.
RoutineKind KindOfHeading(std::string_view heading)
{
    if (StartsWith(heading, "procedure ")) return RoutineKind::Procedure;
    if (StartsWith(heading, "constructor ")) return RoutineKind::Constructor;
    if (StartsWith(heading, "destructor ")) return RoutineKind::Destructor;
    return RoutineKind::None;
}

// The heading as listed: lower case, without a comment that follows it.
std::string ListedHeadingText(std::string_view entry)
{
    std::string heading = LowerTrimmed(entry);
    const auto brace = heading.find('{');
    const auto parenComment = heading.find("(*");
    if (brace != std::string::npos) heading.resize(brace);
    // The size test keeps resize from lengthening a heading already cut at a brace. In "procedure
    // a; { x (* y" the brace is at 13 and "(*" at 17, so only the first cut is made.
    if (parenComment != std::string::npos && parenComment < heading.size()) heading.resize(parenComment);
    return heading;
}

} // namespace

void ScanPhysicalLine(std::string_view physicalLine, const UnitScanOptions& options, TStringList& UnitLines,
                      UnitScanFlags& flags)
{
    // Kept between calls so that their memory is reused for the next line; each thread has its own
    // pair.
    thread_local std::string line, scratch;
    line.assign(physicalLine.substr(0, kMaxText));
    if (options.Lower == 1) for (char& c : line) c = LowerChar(c);
    line.assign(TrimmedView(line));
    ApplyReplacements(line, kTokenSpacing, scratch);
    ApplyReplacements(line, kUnitReplacements, scratch);
    LogicalLineBuilder builder(options, UnitLines, flags);
    std::size_t index = 0;
    ForEachFragment(line, " ", [&](std::string_view word) { builder.AddWord(word, index++); });
    builder.Finish();
}

std::vector<RoutineHeading> ListRoutineHeadings(TStringList& UnitLines, TStringList& RoutineEntries)
{
    RoutineEntries.Clear();
    std::vector<RoutineHeading> headings;
    bool inImplementation = false;
    bool inClass = false;
    const std::size_t count = UnitLines.Count();
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        line = LowerTrimmed(UnitLines[i]);
        // The added blank lets a keyword that is alone on its line match a prefix such as
        // "implementation ", while a longer word still does not.
        line += ' ';
        if (StartsWith(line, "implementation ")) inImplementation = true;
        if (!inImplementation) continue;
        const std::string_view withoutBlank(line.data(), line.size() - 1);
        // Method headings inside a class declared in the implementation section are declarations,
        // not routines, so lines are skipped until one starts with "end;" or "uses".
        if (Contains(withoutBlank, "= class")) inClass = true;
        if (StartsWith(withoutBlank, "end;")) inClass = false;
        if (StartsWith(withoutBlank, "uses")) inClass = false;
        if (inClass) continue;
        RoutineKind kind;
        if (StartsWith(line, "function ")) {
            HeadingRules(UnitLines, i).ApplyFunctionRules();
            kind = RoutineKind::Function;
        } else if (StartsWith(line, "procedure ") || StartsWith(line, "constructor ") ||
                   StartsWith(line, "destructor ")) {
            HeadingRules(UnitLines, i).ApplyProcedureRules();
            // Read again from UnitLines, because ApplyProcedureRules may have changed the entry.
            kind = KindOfHeading(LowerTrimmed(UnitLines[i]));
        } else {
            continue;
        }
        std::string heading = ListedHeadingText(UnitLines[i]);
        // The number after the bar is the heading's zero-based index in UnitLines, as in
        // "procedure p ( x : byte ); |42". This must come before the next line, which moves
        // heading away.
        RoutineEntries.Add(CutText(heading + " |" + IntToStr(static_cast<long long>(i))));
        headings.push_back({std::move(heading), kind});
    }
    return headings;
}

std::vector<RoutineHeading> ScanUnitText(TextFileReader& reader, const UnitScanOptions& options,
                                         TStringList& UnitLines, TStringList& RoutineEntries,
                                         UnitScanFlags& flags)
{
    UnitLines.Clear();
    flags = {};
    while (!reader.Eof()) ScanPhysicalLine(reader.ReadLine(), options, UnitLines, flags);
    // The caller gets both comment flags as 0 even if the last line ended inside a comment;
    // InQuote stays as that line left it.
    flags.InBraceComment = 0;
    flags.InParenComment = 0;
    return ListRoutineHeadings(UnitLines, RoutineEntries);
}
