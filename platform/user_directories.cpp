/*
 * Picks the user's base directories from the environment and joins path parts.
 */
#include "user_directories.h"

#include <cstdlib>

namespace {

std::string BaseDirectory(const char* variable, const char* fallbackUnderHome)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    const char* home = std::getenv("HOME");
    // Without a usable HOME the fallback hangs off the root, as in "/.config".
    return JoinPath(home && home[0] ? home : "/", fallbackUnderHome);
}

} // namespace

std::string UserConfigDirectory() { return BaseDirectory("XDG_CONFIG_HOME", ".config"); }

std::string UserDataDirectory() { return BaseDirectory("XDG_DATA_HOME", ".local/share"); }

std::string JoinPath(const std::string& directory, const std::string& name)
{
    // An empty directory adds no separator, so a relative name stays relative.
    if (directory.empty()) return name;
    std::string joined = directory;
    while (joined.size() > 1 && joined.back() == '/') joined.pop_back();
    // Slashes on both sides of the joint are dropped: "/a//" and "//b" give "/a/b". A lone "/" is
    // kept above and gets no second slash, so "/" and "b" give "/b".
    std::size_t start = 0;
    while (start < name.size() && name[start] == '/') ++start;
    if (joined.back() != '/') joined += '/';
    return joined + name.substr(start);
}
