#include "file_names.h"

#include "platform/pascal_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string ToLinuxPath(std::string_view windowsPath)
{
    std::string path(windowsPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string FindInDirectory(const std::string& directory, std::string_view name)
{
    namespace fs = std::filesystem;
    const fs::path exact = fs::path(directory) / std::string(name);
    std::error_code error;
    if (fs::exists(exact, error)) return exact.string();
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        if (SameText(it->path().filename().string(), name)) return it->path().string();
    return exact.string();
}
