#include "install_paths.h"

#include "platform/user_directories.h"

#include <algorithm>

std::string WithSlashes(std::string_view path)
{
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

std::string target_directory(std::string_view destination)
{
    std::string directory = WithSlashes(destination);
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory;
}

std::string install_directory(std::string_view destination)
{
    std::string directory = WithSlashes(destination);
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

std::string item_path(std::string_view destination, std::string_view fileName)
{
    return JoinPath(WithSlashes(destination), WithSlashes(fileName));
}

bool IsBareFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
