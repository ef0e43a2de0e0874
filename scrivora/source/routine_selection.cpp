#include "routine_selection.h"

#include "platform/pascal_text.h"
#include "text_helpers.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kHeadingStarts{
    "procedure ", "function ", "constructor ", "destructor ", "end. ", "object "};

std::string LowerTrimmed(std::string_view text) { return LowerCase(TrimText(text)); }

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Index in UnitLines of the first entry whose heading matches the item.
std::optional<std::size_t> StartIndexOf(const std::string& item, const TStringList& RoutineEntries)
{
    const std::string wanted = LowerTrimmed(item);
    for (std::size_t i = 0; i < RoutineEntries.Count(); ++i) {
        const std::string& entry = RoutineEntries[i];
        const std::size_t bar = entry.find('|');
        if (bar == std::string::npos || LowerTrimmed(entry.substr(0, bar)) != wanted) continue;
        const auto index = StrToIntOrNothing(std::string_view(entry).substr(bar + 1));
        if (!index || *index < 0) return std::nullopt;
        return static_cast<std::size_t>(*index);
    }
    return std::nullopt;
}

// Adds the lines from start until the next heading outside a comment block (that heading
// included); true when such a heading ended the walk rather than the end of the lines.
// A form's text has no comments: its braces hold binary data, and the brace that opens rows
// of data ends its line, so trimmed it is never counted while the closing one is. Counted,
// the depth would stay below 0 and every following object would join the selected one.
bool AddLinesFrom(std::size_t start, const TStringList& UnitLines, bool countComments,
                  TStringList& ListingLines)
{
    int depth = 0;
    for (std::size_t j = start; j < UnitLines.Count(); ++j) {
        const std::string line = LowerTrimmed(UnitLines[j]);
        ListingLines.Add(UnitLines[j]);
        if (countComments && (Contains(line, "{ ") || Contains(line, "(* "))) ++depth;
        if (countComments && (Contains(line, " *)") || Contains(line, " }"))) --depth;
        if (j > start && depth == 0)
            for (const std::string_view heading : kHeadingStarts)
                if (line.starts_with(heading)) return true;
    }
    return false;
}

// Deletes from the end every line of four or more characters up to the last "end;".
void TrimAfterLastEnd(TStringList& ListingLines)
{
    for (std::size_t j = ListingLines.Count(); j-- > 0;) {
        const std::string line = LowerTrimmed(ListingLines[j]);
        if (line.size() < 4) continue;
        if (line.starts_with("end;")) return;
        ListingLines.Delete(j);
    }
}

}  // namespace

void CollectRoutineLines(const std::vector<std::string>& selectedItems,
                         const TStringList& RoutineEntries, const TStringList& UnitLines,
                         bool listingIsForm, TStringList& ListingLines)
{
    for (const std::string& item : selectedItems) {
        const std::optional<std::size_t> start = StartIndexOf(item, RoutineEntries);
        if (!start) continue;
        const bool endedAtHeading = AddLinesFrom(*start, UnitLines, !listingIsForm, ListingLines);
        if (!listingIsForm) TrimAfterLastEnd(ListingLines);
        else if (endedAtHeading) ListingLines.Delete(ListingLines.Count() - 1);
    }
}
