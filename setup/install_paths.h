#pragma once
// The paths that the installation steps derive from the destination the user chose.
#include <string>
#include <string_view>

// A path written with "\" separators as this system writes it, with "/".
std::string WithSlashes(std::string_view path);

// The destination with one "/" at its end: where the copied files go.
std::string target_directory(std::string_view destination);
// The destination without a "/" at its end: what the macro %I stands for.
std::string install_directory(std::string_view destination);
// A file in the destination, joined with exactly one "/".
std::string item_path(std::string_view destination, std::string_view fileName);

// True for a name that stays inside the directory it is put into: not empty, not "." or "..",
// and free of "/", "\" and zero characters.
bool IsBareFileName(std::string_view name);
