#include "file_names.h"

#include "pascal_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

namespace {

std::size_t DirectoryLength(std::string_view name)
{
    const auto last = name.find_last_of("\\/:");
    return last == std::string_view::npos ? 0 : last + 1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string_view> Components(std::string_view name)
{
    std::vector<std::string_view> components;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || IsPathSeparator(name[i])) {
            if (i > start) components.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return components;
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error)) && !error;
}

// The entry of directory whose name equals component without regard to ASCII case; the
// first in name order when several do.
std::optional<std::string> MatchIgnoringCase(const fs::path& directory, std::string_view component)
{
    std::error_code error;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (SameText(entry, component)) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::string DirectoryPart(std::string_view name) { return std::string(name.substr(0, DirectoryLength(name))); }

std::string NamePart(std::string_view name) { return std::string(name.substr(DirectoryLength(name))); }

bool HasDriveLetter(std::string_view name) { return name.size() >= 2 && IsLetter(name[0]) && name[1] == ':'; }

bool IsAbsoluteName(std::string_view name)
{
    return (!name.empty() && IsPathSeparator(name[0])) || HasDriveLetter(name);
}

std::string FullPathName(std::string_view name, std::string_view baseDirectory)
{
    if (HasDriveLetter(name)) return std::string(name);
    std::vector<std::string_view> parts;
    const auto push = [&parts](std::string_view from) {
        for (const auto component : Components(from)) {
            if (component == ".") continue;
            if (component == "..") {
                if (!parts.empty()) parts.pop_back();
                continue;
            }
            parts.push_back(component);
        }
    };
    // The parts are views: the current directory must outlive them.
    std::string currentDirectory;
    if (!IsAbsoluteName(name)) {
        if (!IsAbsoluteName(baseDirectory)) push(currentDirectory = fs::current_path().string());
        push(baseDirectory);
    }
    push(name);
    std::string full;
    for (const auto part : parts) (full += '/') += part;
    if (full.empty() || (!name.empty() && IsPathSeparator(name.back()))) full += '/';
    return full;
}

std::optional<std::string> ResolveFileName(std::string_view name)
{
    // A 0 byte would end the name early for the system and so name another file.
    if (name.empty() || HasDriveLetter(name) || name.find('\0') != std::string_view::npos) return std::nullopt;
    if (Exists(fs::path(std::string(name)))) return std::string(name);
    fs::path resolved = IsPathSeparator(name[0]) ? fs::path("/") : fs::path(".");
    for (const auto component : Components(name)) {
        fs::path exact = resolved / std::string(component);
        if (Exists(exact) || component == "." || component == "..") {
            resolved = std::move(exact);
            continue;
        }
        const auto match = MatchIgnoringCase(resolved, component);
        if (!match) return std::nullopt;
        resolved /= *match;
    }
    std::string result = resolved.string();
    if (!IsPathSeparator(name[0]) && result.starts_with("./")) result.erase(0, 2);
    return result;
}

std::optional<std::string> ResolveExistingFile(std::string_view name)
{
    auto resolved = ResolveFileName(name);
    std::error_code error;
    if (!resolved || !fs::is_regular_file(*resolved, error)) return std::nullopt;
    return resolved;
}

std::string CompleteFileName(std::string_view name, std::string_view directory)
{
    if (IsAbsoluteName(name)) return std::string(name);
    std::string completed(directory);
    return completed.append(name);
}
