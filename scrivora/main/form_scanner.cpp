/*
 * Turns the raw lines of a form into evenly spaced text and picks out the lines that open an
 * object. ScanFormText adds the normalised lines to UnitLines, then walks that list and records an
 * object line in both RoutineEntries and objectItems. NormaliseFormLine runs a replacement table
 * in which later steps rejoin what earlier ones split.
 */
#include "form_scanner.h"

#include "text_helpers.h"

#include <array>

namespace {

struct Replacement {
    std::string_view find;
    std::string_view replaceWith;
};

// The unit scanner's first 18 steps, then the form's own: ") ;" is joined before the blanks
// are reduced, and quoted commas are left alone.
constexpr std::array<Replacement, 27> kFormReplacements{{
    {"\t", " "}, {"{", " { "}, {"}", " } "}, {"(", " ( "}, {")", " ) "}, {"[", " ["},
    {"]", "] "}, {"+", " + "}, {"-", " - "}, {",", ", "}, {";", "; "}, {"*", " * "},
    {"=", " = "}, {":", " : "}, {":  =", ":="}, {"(  *", "(*"}, {"*  )", "*)"}, {"'", " ' "},
    {") ;", ");"}, {"    ", " "}, {"   ", " "}, {"  ", " "}, {"' (* '", "'(*'"},
    {"' *) '", "'*)'"}, {"' { '", "'{'"}, {"' } '", "'}'"}, {"{ @newpage }", "@@@@@"},
}};

}  // namespace

std::string NormaliseFormLine(std::string_view line, bool lower)
{
    std::string text = CutText(TrimText(lower ? LowerCase(line) : std::string(line)) + " ");
    std::string scratch;
    // The order counts: ":=" becomes ": = ", then " :  = ", and the later ":  =" step joins it
    // again.
    for (const Replacement& step : kFormReplacements)
        ReplaceAllInPlace(text, step.find, step.replaceWith, scratch);
    return text;
}

void ScanFormText(const std::vector<std::string>& lines, bool lower, TStringList& UnitLines,
                  TStringList& RoutineEntries, std::vector<std::string>& objectItems)
{
    for (const std::string& line : lines) UnitLines.Add(NormaliseFormLine(line, lower));
    for (std::size_t i = 0; i < UnitLines.Count(); ++i) {
        const std::string object = LowerCase(TrimText(UnitLines[i]));
        if (!object.starts_with("object ")) continue;
        // The number after the bar is the line's index in UnitLines.
        RoutineEntries.Add(CutText(object + " |" + IntToStr(static_cast<long long>(i))));
        objectItems.push_back(object);
    }
}
