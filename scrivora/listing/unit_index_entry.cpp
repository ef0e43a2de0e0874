/*
 * Builds the "%"-joined index entry of a routine heading, cutting the name to leave room for the
 * other fields.
 */
#include "unit_index_entry.h"

#include "scrivora/source/text_helpers.h"

#include "platform/pascal_text.h"

std::string IndexNameOfHeading(std::string_view heading)
{
    const std::size_t blank = heading.find(' ');
    std::string_view name = blank == std::string_view::npos ? heading : heading.substr(blank + 1);
    // Parameters and result type go before the dot is looked for, so a dot among them is not taken
    // for the class separator: "procedure TMain.Open(F: Sys.TFile);" gives "Open (TMain)".
    name = name.substr(0, name.find_first_of("(:;"));
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return TrimText(name);
    return TrimText(TrimText(name.substr(dot + 1)) + " (" + TrimText(name.substr(0, dot)) + ")");
}

std::string UnitIndexEntry(std::string_view heading, std::string_view keyword, std::string_view unitFile,
                           std::int16_t page, std::optional<std::int32_t> row)
{
    std::string fields = "%" + LowerCase(keyword) + "%" + std::string(unitFile) + "%" + IntToStr(page);
    if (row) fields += "%" + IntToStr(*row);
    const std::string name = IndexNameOfHeading(heading);
    // Fields of "%procedure%Main.pas%12%340" take 26 characters, leaving 229 of 255 for the name.
    const std::size_t room = fields.size() < kMaxText ? kMaxText - fields.size() : 0;
    return name.substr(0, room) + fields;
}
