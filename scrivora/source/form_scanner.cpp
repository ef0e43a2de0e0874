/*
 * Prepares a form's text for listing: ScanFormText first normalises each line into UnitLines, then
 * walks that list to record where objects start. The recorded index ties an entry in
 * RoutineEntries to its line.
 */
#include "form_scanner.h"

#include "text_helpers.h"
#include "token_spacing.h"

#include <array>

namespace {

// After the shared token spacing: ") ;" is joined before the blanks are reduced, and quoted
// commas are left alone.
constexpr std::array<TextReplacement, 9> kFormReplacements{{
    {") ;", ");"},
    {"    ", " "},
    {"   ", " "},
    {"  ", " "},
    {"' (* '", "'(*'"},
    {"' *) '", "'*)'"},
    {"' { '", "'{'"},
    {"' } '", "'}'"},
    {"{ @newpage }", "@@@@@"},
}};

}  // namespace

std::string NormaliseFormLine(std::string_view line, bool lower)
{
    std::string text = CutText(TrimText(lower ? LowerCase(line) : std::string(line)) + " ");
    std::string scratch;
    ApplyReplacements(text, kTokenSpacing, scratch);
    ApplyReplacements(text, kFormReplacements, scratch);
    return text;
}

void ScanFormText(const std::vector<std::string>& lines, bool lower, TStringList& UnitLines,
                  TStringList& RoutineEntries, std::vector<std::string>& objectItems)
{
    for (const std::string& line : lines) UnitLines.Add(NormaliseFormLine(line, lower));
    // The walk covers the whole list, so lines already in UnitLines would be scanned again and
    // shift the indexes.
    for (std::size_t i = 0; i < UnitLines.Count(); ++i) {
        // Lower-cased even when `lower` is false, so that "Object" matches; an object on the third
        // line gets an entry ending in "|2".
        const std::string object = LowerCase(TrimText(UnitLines[i]));
        if (!object.starts_with("object ")) continue;
        RoutineEntries.Add(CutText(object + " |" + IntToStr(static_cast<long long>(i))));
        objectItems.push_back(object);
    }
}
