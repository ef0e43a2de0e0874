#pragma once
// The index entry of a routine heading on the unit listing: name, kind, unit file, page and,
// when rows are numbered, the row, joined by "%".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The routine's name as its heading writes it; a method's name as "method (class)".
std::string IndexNameOfHeading(std::string_view heading);

// The entry for the heading: the name is cut only as far as the entry's 255 characters need,
// so the other fields always stand whole.
std::string UnitIndexEntry(std::string_view heading, std::string_view keyword, std::string_view unitFile,
                           std::int16_t page, std::optional<std::int32_t> row);
