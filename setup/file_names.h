#pragma once
// File names of a DOS setup disk on a Linux file system.
#include <string>
#include <string_view>

// A Windows path with "\" read as "/"; nothing else changes.
std::string ToLinuxPath(std::string_view windowsPath);

// The entry of directory called name, found exactly or else without regard to case (names
// on a DOS disk copied to Linux may be in capitals); directory + "/" + name when there is none.
std::string FindInDirectory(const std::string& directory, std::string_view name);
