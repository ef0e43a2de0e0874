/*
 * Infers why an open failed from what exists on disk, without trying the file itself.
 */
#include "in_out_error.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string InOutErrorText(const std::string& fileName)
{
    std::error_code error;
    const fs::path path(fileName);
    if (fs::exists(path, error)) return "Access denied";
    const fs::path parent = path.parent_path();
    // A bare file name has no parent to check.
    if (!parent.empty() && !fs::is_directory(parent, error)) return "Path not found";
    return "File not found";
}
