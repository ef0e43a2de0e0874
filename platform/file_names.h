#pragma once
// File names written on Windows, used on Linux. Names read from project files separate
// directories with "\" or "/", may carry a drive letter, and are lower-cased before use; the
// file system here is case-sensitive. These functions keep the names as the program shows
// them and find the real file behind them.
#include <optional>
#include <string>
#include <string_view>

bool IsPathSeparator(char c);

// The name up to and including its last "\", "/" or ":"; empty when it has none.
std::string DirectoryPart(std::string_view name);
// The name after its directory part.
std::string NamePart(std::string_view name);

// A drive-letter name such as "c:\lib\x.pas" or "d:x.pas".
bool HasDriveLetter(std::string_view name);
// Rooted ("/x", "\x") or carrying a drive letter: nothing is put in front of it.
bool IsAbsoluteName(std::string_view name);

// The full path of name with "/" separators, "." and ".." resolved; a relative name is
// completed from baseDirectory (itself completed from the current directory when it is
// relative). A drive-letter name names nothing here and is returned as
// it stands.
std::string FullPathName(std::string_view name, std::string_view baseDirectory);

// The existing file or directory that name stands for: the exact name when it exists,
// otherwise each component matched without regard to letter case. Nothing for a drive-letter
// name or a name that matches nothing.
std::optional<std::string> ResolveFileName(std::string_view name);
// The resolved name when it is an existing regular file.
std::optional<std::string> ResolveExistingFile(std::string_view name);

// name itself when it is absolute, otherwise directory followed by name.
std::string CompleteFileName(std::string_view name, std::string_view directory);
