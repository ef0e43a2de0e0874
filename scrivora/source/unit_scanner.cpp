#include "unit_scanner.h"

#include "text_helpers.h"
#include "token_spacing.h"
#include "word_places.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// After the shared token spacing, runs of blanks are reduced: four blanks, then three, then
// two, each by one blank, once each (so eleven blanks end as two).
constexpr std::array<TextReplacement, 3> kBlankReductions{{
    {"    ", " "},
    {"   ", " "},
    {"  ", " "},
}};

// Then ") ;" is joined, and the blanks removed that the spacing put between a quote and a
// comment bracket or comma beside it.
constexpr std::array<TextReplacement, 7> kUnitReplacements{{
    {") ;", ");"},
    {"' (* '", "'(*'"},
    {"' *) '", "'*)'"},
    {"' { '", "'{'"},
    {"' } '", "'}'"},
    {"' , ", "', "},
    {"{ @newpage }", "@@@@@"},
}};

// Which byte values a line may hold: a step whose search text has a character the line
// lacks cannot match, so it is skipped without searching.
class CharacterSet {
public:
    // Plain stores: no chain of read-modify-writes on a few shared words.
    void Add(char c) { present_[static_cast<unsigned char>(c)] = true; }
    void Add(std::string_view text)
    {
        for (const char c : text) Add(c);
    }
    bool MayContain(std::string_view text) const
    {
        return std::all_of(text.begin(), text.end(), [this](char c) { return present_[static_cast<unsigned char>(c)]; });
    }

private:
    std::array<bool, 256> present_{};
};

// The first 14 spacing steps each replace one character by a text made of that character
// and blanks (the tab by a blank), so applying them in turn, cutting at 255 after each, gives
// the same text as replacing every character once by its combined replacement and cutting at
// the end.
constexpr std::size_t kSingleCharacterSteps = 14;

class SingleCharacterSteps {
public:
    SingleCharacterSteps()
    {
        for (std::size_t step = 0; step < kSingleCharacterSteps; ++step)
            replacement_[static_cast<unsigned char>(kTokenSpacing[step].find.front())] =
                kTokenSpacing[step].replaceWith;
    }

    // present gains every character of the result: those read, and the blank.
    void Apply(std::string& text, std::string& scratch, CharacterSet& present) const
    {
        scratch.clear();
        present.Add(' ');
        const std::string_view source(text);  // a view, so its length stays in a register
        std::size_t unchanged = 0;  // start of the run of characters copied as they are
        for (std::size_t i = 0; i < source.size() && scratch.size() < kMaxText; ++i) {
            present.Add(source[i]);
            const std::string_view with = replacement_[static_cast<unsigned char>(source[i])];
            if (with.empty()) continue;
            scratch.append(source.substr(unchanged, i - unchanged));
            scratch += with;
            unchanged = i + 1;
        }
        if (scratch.size() < kMaxText) scratch.append(source.substr(unchanged));
        if (scratch.size() > kMaxText) scratch.resize(kMaxText);
        text.swap(scratch);
    }

private:
    std::array<std::string_view, 256> replacement_{};
};

// What the single pass relies on: each of those steps finds a character of its own, other
// than the blank, and replaces it by that character and blanks only, so no step sees
// another's output.
constexpr bool SingleCharacterStepsCanRunAsOne()
{
    for (std::size_t step = 0; step < kSingleCharacterSteps; ++step) {
        const auto& [find, replaceWith] = kTokenSpacing[step];
        if (find.size() != 1 || find.front() == ' ') return false;
        for (const char c : replaceWith)
            if (c != ' ' && c != find.front()) return false;
        for (std::size_t other = 0; other < step; ++other)
            if (kTokenSpacing[other].find == find) return false;
    }
    return true;
}
static_assert(SingleCharacterStepsCanRunAsOne());

// The blank reductions find and replace blanks only and never lengthen the text (so the cut
// at 255 after each takes nothing), so each run of blanks can be reduced on its own, all
// three steps in one pass over the line.
constexpr bool BlankReductionsWorkOnRuns()
{
    for (const auto& [find, replaceWith] : kBlankReductions)
        if (find.find_first_not_of(' ') != std::string_view::npos || replaceWith != " ") return false;
    return true;
}
static_assert(BlankReductionsWorkOnRuns());

// The number of blanks the reductions leave of a run of length blanks.
std::size_t ReducedBlankRun(std::size_t length)
{
    for (const auto& step : kBlankReductions) length = length / step.find.size() + length % step.find.size();
    return length;
}

void ReduceBlankRuns(std::string& text)
{
    // Through a pointer and a length of its own: stores through text's characters would
    // otherwise make the compiler reload the string's own pointer and length.
    char* const characters = text.data();
    const std::size_t length = text.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (characters[i] == ' ' && i + 1 < length && characters[i + 1] == ' ') {
            std::size_t runEnd = i + 2;
            while (runEnd < length && characters[runEnd] == ' ') ++runEnd;
            const std::size_t blanks = ReducedBlankRun(runEnd - i);
            std::fill_n(characters + kept, blanks, ' ');
            kept += blanks;
            i = runEnd - 1;
            continue;
        }
        characters[kept++] = characters[i];
    }
    text.resize(kept);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// No word rule concerns a word longer than "finally".
constexpr std::size_t kLongestRuleWord = 7;

// Builds the logical lines of one physical line from its words. A logical line holds each of
// its words followed by one blank, as the normalised line holds them, so each logical line is
// a stretch of the normalised line (followed by one blank) and is cut out of it in one piece.
class LogicalLineBuilder {
public:
    // spaced: the normalised physical line followed by one blank; followsPlaces: it holds a
    // character that can open a string or a comment.
    LogicalLineBuilder(const UnitScanOptions& options, std::vector<std::string>& lines, UnitScanFlags& flags,
                       std::string_view spaced, bool followsPlaces)
        : options_(options), lines_(lines), flags_(flags), spaced_(spaced), followsPlaces_(followsPlaces)
    {
    }

    // word: a view into the normalised line. Only a word in code cuts the line or marks a
    // block, and the first word of a line never cuts it.
    void AddWord(std::string_view word, std::size_t index)
    {
        wordStart_ = static_cast<std::size_t>(word.data() - spaced_.data());
        if (word.empty()) return;
        const TWordPlace before = place_;
        if (followsPlaces_) place_ = PlaceAfterWord(before, word);
        if (before == TWordPlace::Code && index >= 1 && word.size() <= kLongestRuleWord) ApplyWordRules(word);
    }

    // The last logical line: the rest of the line, never empty as it holds the last blank.
    void Finish()
    {
        AddLineEndingAt(spaced_.size());
        flags_ = {place_ == TWordPlace::String, 0, 0};
    }

private:
    // The words before the current one make a logical line (empty when there are none).
    void Emit()
    {
        AddLineEndingAt(wordStart_);
        lineStart_ = wordStart_;
    }

    void AddLineEndingAt(std::size_t end)
    {
        lines_.emplace_back(spaced_.substr(lineStart_, std::min(end - lineStart_, kMaxText)));
    }

    void ApplyWordRules(std::string_view word)
    {
        switch (LowerChar(word.front())) {
        case 'a': if (SameText(word, "asm")) Emit(); break;
        case 'b': if (SameText(word, "begin")) BeginRule(); break;
        case 'c': if (SameText(word, "case") && options_.Begins == 1) Emit(); break;
        case 'e':
            if (SameText(word, "end;") || SameText(word, "end")) Emit();
            else if (SameText(word, "except")) inBlock_ = true;
            break;
        case 'f': if (SameText(word, "finally")) inBlock_ = true; break;
        case 'r': if (SameText(word, "repeat")) inBlock_ = true; break;
        case 't': if (SameText(word, "try")) inBlock_ = true; break;
        case 'u': if (SameText(word, "until")) Emit(); break;
        default: break;
        }
    }

    // With Begins on, "begin" starts a line; after "try", "finally", "except" or "repeat" it
    // starts one too (so both together give an empty line).
    void BeginRule()
    {
        if (options_.Begins == 1) Emit();
        if (inBlock_) Emit();
    }

    const UnitScanOptions& options_;
    std::vector<std::string>& lines_;
    UnitScanFlags& flags_;
    std::string_view spaced_;
    const bool followsPlaces_;
    std::size_t lineStart_ = 0;  // where the logical line being built begins in spaced_
    std::size_t wordStart_ = 0;  // where the current word begins
    bool inBlock_ = false;  // a "try", "finally", "except" or "repeat" was seen on this line
    // Strings and comments restart with every physical line.
    TWordPlace place_ = TWordPlace::Code;
};

// The lower-case, trimmed form of a logical line.
std::string LowerTrimmed(std::string_view entry) { return LowerCase(TrimmedView(entry)); }

// Pass 2 walks the lines once and rewrites them in place. A join takes the next line into
// the current heading and moves the lines after it up by one, with a blank line at the end,
// so the number of lines stays what pass 1 produced: line i is written back to slot i after
// the lines it took, which lie behind it, have been read.
class HeadingPass {
public:
    explicit HeadingPass(std::vector<std::string>& lines) : lines_(lines), count_(lines.size()) {}

    std::vector<RoutineHeading> Run(TStringList& RoutineEntries)
    {
        std::vector<RoutineHeading> headings;
        bool inImplementation = false;
        for (std::size_t i = 0; i < count_; ++i) {
            current_ = TakeNext();
            SetLower();
            lower_ += ' ';
            if (StartsWith(lower_, "implementation ")) inImplementation = true;
            if (inImplementation) {
                FollowClass();
                if (!inClass_) ListHeading(i, RoutineEntries, headings);
            }
            lines_[i] = std::move(current_);
            ++done_;
        }
        return headings;
    }

private:
    // A class declaration runs from its "= class" line to the "end;" that closes it: a record
    // declared inside it (a field's type, a nested type) ends at its own end, so the methods
    // after it are still declarations, not headings.
    void FollowClass()
    {
        const std::string_view withoutBlank(lower_.data(), lower_.size() - 1);
        if (Contains(withoutBlank, "= class") && Contains(Code(), "= class")) inClass_ = true;
        const bool endsRecord = openRecords_ > 0 && (StartsWith(lower_, "end ") || StartsWith(lower_, "end; "));
        if (endsRecord) --openRecords_;
        else if (StartsWith(withoutBlank, "end;")) inClass_ = false;
        if (StartsWith(withoutBlank, "uses")) inClass_ = false;
        if (!inClass_) {
            openRecords_ = 0;
            return;
        }
        ForEachFragment(Code(), " ", [this](std::string_view word) {
            if (word == "record" && openRecords_ < kMostOpenRecords) ++openRecords_;
        });
    }

    // The line after the current one: the next line of pass 1, or a blank line appended by
    // an earlier join.
    std::string TakeNext()
    {
        if (next_ < count_) return std::move(lines_[next_++]);
        return " ";
    }
    bool HasLineAfterCurrent() const { return done_ + 1 < count_; }

    void ListHeading(std::size_t index, TStringList& RoutineEntries, std::vector<RoutineHeading>& headings)
    {
        RoutineKind kind;
        if (StartsWith(lower_, "function ")) {
            ApplyFunctionRules();
            kind = RoutineKind::Function;
        } else if (StartsWith(lower_, "procedure ") || StartsWith(lower_, "constructor ") ||
                   StartsWith(lower_, "destructor ")) {
            ApplyProcedureRules();
            kind = KindOfHeading(LowerTrimmed(current_));
        } else {
            return;
        }
        std::string heading = ListedHeadingText(current_);
        RoutineEntries.Add(CutText(heading + " |" + IntToStr(static_cast<long long>(index))));
        headings.push_back({std::move(heading), kind});
    }

    // The rules read the heading's code: a "//" comment after it says nothing of its end.
    void ApplyFunctionRules()
    {
        if (!Contains(Code(), "(") && !Contains(Code(), ") :") && !Contains(Code(), ";")) Join();
        for (int pass = 0; pass < 2; ++pass)
            if (Contains(Code(), "(") && !Contains(Code(), ") :")) Join();
        if (!Contains(Code(), ") :")) return;
        const auto lastSemicolon = Code().rfind(';');
        CutHeading(lastSemicolon == std::string::npos ? 0 : lastSemicolon + 1);
    }

    // Also for constructors and destructors.
    void ApplyProcedureRules()
    {
        if (!Contains(Code(), ");") && !Contains(Code(), "(") && !Contains(Code(), ";")) Join();
        for (int pass = 0; pass < 2; ++pass)
            if (Contains(Code(), " (") && !Contains(Code(), ");")) Join();
        if (!Contains(Code(), " (") || !Contains(Code(), ");")) return;
        CutHeading(Code().find(");") + 2);
    }

    // Entry i becomes L up to `end`, and the "//" comment of the line after it.
    void CutHeading(std::size_t end)
    {
        std::string heading = lower_.substr(0, end);
        if (const std::string_view comment = Comment(); !comment.empty()) {
            if (!heading.empty()) heading += ' ';
            heading += comment;
        }
        current_ = std::move(heading);
    }

    // The next line goes into the heading's code, before the heading's "//" comment, which
    // would otherwise run over it.
    void Join()
    {
        if (!HasLineAfterCurrent()) return;
        const std::string next = TakeNext();
        const std::string_view line = TrimmedView(current_);
        std::string joined(TrimRightView(line.substr(0, Code().size())));
        (joined += ' ') += TrimmedView(next);
        if (const std::string_view comment = Comment(); !comment.empty()) (joined += ' ') += comment;
        current_ = CutText(joined);
        SetLower();
    }

    // L := entry i trimmed and lower-cased, in a buffer kept from line to line.
    void SetLower()
    {
        lower_.assign(TrimmedView(current_));
        for (char& c : lower_) c = LowerChar(c);
        codeLength_ = kNotMeasured;
    }

    // L before its "//" comment, and the comment (empty when there is none), measured when
    // first asked for: most lines are asked nothing. L and entry i trimmed have their
    // characters at the same places.
    std::string_view Code()
    {
        if (codeLength_ == kNotMeasured) codeLength_ = CodeLength(lower_);
        return std::string_view(lower_).substr(0, codeLength_);
    }
    std::string_view Comment()
    {
        const std::size_t code = Code().size();
        return TrimRightView(TrimmedView(current_).substr(std::min(code, TrimmedView(current_).size())));
    }

    static RoutineKind KindOfHeading(std::string_view heading)
    {
        if (StartsWith(heading, "procedure ")) return RoutineKind::Procedure;
        if (StartsWith(heading, "constructor ")) return RoutineKind::Constructor;
        if (StartsWith(heading, "destructor ")) return RoutineKind::Destructor;
        return RoutineKind::None;
    }

    // The heading as listed: lower case, without a comment that follows it.
    static std::string ListedHeadingText(std::string_view entry)
    {
        std::string heading = LowerTrimmed(entry);
        const auto brace = heading.find('{');
        const auto parenComment = heading.find("(*");
        const auto lineComment = CodeLength(heading);
        if (brace != std::string::npos) heading.resize(brace);
        if (parenComment != std::string::npos && parenComment < heading.size()) heading.resize(parenComment);
        if (lineComment < heading.size()) heading.resize(lineComment);
        return heading;
    }

    std::vector<std::string>& lines_;
    const std::size_t count_;
    std::size_t done_ = 0;  // lines written back
    std::size_t next_ = 0;  // the next line of pass 1 not yet read
    std::string current_;  // entry i
    std::string lower_;    // L: entry i trimmed, in lower case
    static constexpr std::size_t kNotMeasured = std::string::npos;
    std::size_t codeLength_ = kNotMeasured;  // L's length before its "//" comment
    bool inClass_ = false;
    static constexpr int kMostOpenRecords = 1 << 20;  // a bound no unit reaches, so the count cannot overflow
    int openRecords_ = 0;  // records begun inside the class and not yet ended
};

} // namespace

void UnitScanner::AddPhysicalLine(std::string_view physicalLine)
{
    // Trimming takes no letter, so it may come before the lower-casing (and saves a copy).
    line_.assign(TrimmedView(physicalLine.substr(0, kMaxText)));
    if (options_.Lower == 1) for (char& c : line_) c = LowerChar(c);
    static const SingleCharacterSteps singleCharacterSteps;
    CharacterSet present;
    singleCharacterSteps.Apply(line_, scratch_, present);
    const auto applyStep = [&](const TextReplacement& step) {
        if (!present.MayContain(step.find)) return;
        ReplaceAllInPlace(line_, step.find, step.replaceWith, scratch_);
        present.Add(step.replaceWith);
    };
    for (std::size_t i = kSingleCharacterSteps; i < kTokenSpacing.size(); ++i) applyStep(kTokenSpacing[i]);
    ReduceBlankRuns(line_);
    for (const auto& step : kUnitReplacements) applyStep(step);
    line_ += ' ';
    const std::string_view spaced(line_);
    // Most lines hold no quote, brace, star or slash: all their words are code.
    const bool followsPlaces = present.MayContain("'") || present.MayContain("{") || present.MayContain("*") ||
                               present.MayContain("/");
    LogicalLineBuilder builder(options_, logicalLines_, flags_, spaced, followsPlaces);
    std::size_t index = 0;
    ForEachFragment(spaced.substr(0, spaced.size() - 1), " ",
                    [&](std::string_view word) { builder.AddWord(word, index++); });
    builder.Finish();
}

std::vector<RoutineHeading> UnitScanner::Finish(TStringList& UnitLines, TStringList& RoutineEntries,
                                                UnitScanFlags& flags)
{
    RoutineEntries.Clear();
    HeadingPass pass(logicalLines_);
    auto headings = pass.Run(RoutineEntries);
    UnitLines.Clear();
    UnitLines.Reserve(logicalLines_.size());
    for (auto& line : logicalLines_) UnitLines.Add(std::move(line));
    logicalLines_.clear();
    flags = {flags_.InQuote, 0, 0};
    flags_ = {};
    return headings;
}

std::vector<RoutineHeading> ScanUnitText(TextFileReader& reader, const UnitScanOptions& options,
                                         TStringList& UnitLines, TStringList& RoutineEntries,
                                         UnitScanFlags& flags)
{
    UnitScanner scanner(options);
    while (!reader.Eof()) scanner.AddPhysicalLine(reader.ReadLine());
    return scanner.Finish(UnitLines, RoutineEntries, flags);
}
