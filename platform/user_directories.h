#pragma once
// The user's base directories of the XDG base-directory rules, which stand in for the
// Windows directory (configuration: WIN.INI and the other settings files) and for the place
// where Program Manager keeps its groups (data: desktop entries).
#include <string>

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or not absolute.
std::string UserConfigDirectory();
// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or not absolute.
std::string UserDataDirectory();

// dir + "/" + name, with exactly one separator between them.
std::string JoinPath(const std::string& directory, const std::string& name);
