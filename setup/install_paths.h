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

// A file of the setup medium as the description names it: a relative name lies in the
// medium's directory and an absolute path stays as it is. A name with a drive letter
// ("A:DISK2.DAT", "A:\\DATA\\X.DAT") was written for the drive setup runs from, and here the
// medium is that drive: every letter names the medium.
std::string medium_file_path(std::string_view mediumDir, std::string_view name);

// True for a name that stays inside the directory it is put into: not empty, not "." or "..",
// and free of "/", "\" and zero characters.
bool IsBareFileName(std::string_view name);
