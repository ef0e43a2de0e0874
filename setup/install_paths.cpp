#include "install_paths.h"

#include "platform/file_names.h"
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

std::string medium_file_path(std::string_view mediumDir, std::string_view name)
{
    if (HasDriveLetter(name))
        name.remove_prefix(2);
    else if (!name.empty() && name.front() == '/')
        return std::string(name);
    return JoinPath(std::string(mediumDir), WithSlashes(name));
}

bool IsBareFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
