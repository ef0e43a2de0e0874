#pragma once
// What the Open command reads from a project file: its lines as kept for the project
// source listing, and the unit files its lines name. Window-free; the main window lists the
// units.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A line of a project file keeps its first 128 characters.
inline constexpr std::size_t kProjectLineLength = 128;
// The longest path a list item, the active unit and the project directory hold.
inline constexpr std::size_t kPathFieldLength = 128;

// The unit file a project line names, in lower case: from just after the first quote through
// the "s" of the first ".pas" (from the line's start when it has no quote), empty when its
// first quote comes after that; nothing when the line has no ".pas".
std::optional<std::string> UnitNameOfProjectLine(std::string_view line);

// A unit name whose directory part is shorter than three characters (a bare name, "a\x.pas")
// gets the project's directory in front; a longer directory part is kept as it stands.
std::string CompleteUnitName(std::string_view unitName, std::string_view projectDirectory);

// The text a file has in the unit list: its full path in lower case, a relative name
// completed from baseDirectory. Not cut: see FitsPathField.
std::string UnitListPath(std::string_view fileName, std::string_view baseDirectory);
bool FitsPathField(std::string_view path);

struct ProjectFile {
    std::vector<std::string> lines;      // as read, each at most 128 characters
    std::vector<std::string> unitNames;  // completed unit names, in file order
};

// Reads a project file. Throws EInOutError when it cannot be read.
ProjectFile ReadProjectFile(const std::string& fileName, std::string_view projectDirectory);
