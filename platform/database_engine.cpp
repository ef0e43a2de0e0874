#include "database_engine.h"

#include "ini_file.h"
#include "pascal_text.h"
#include "user_directories.h"

#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using Parameter = std::pair<std::string, std::string>;

bool UsableText(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The alias file reads its keys and values back without the blanks at their ends.
bool HasBlankEnd(std::string_view text) { return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back())); }

// A name that the alias file reads back as the key it was written as: a name holding "=",
// or one that begins with "[" or ";", would read as another key, a section or a comment, and
// one with blanks at its ends as another name, so that a second item of the name it reads
// as would add a line instead of replacing the first.
bool UsableParameterName(std::string_view name)
{
    return !name.empty() && !HasBlankEnd(name) && name.front() != '[' && name.front() != ';' &&
           name.find('=') == std::string_view::npos && UsableText(name);
}

// A value that the alias file reads back as written: blanks at its ends would be dropped,
// and so would the quotes around a quoted one.
bool UsableParameterValue(std::string_view value)
{
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return !HasBlankEnd(value) && !quoted && UsableText(value);
}

// "PATH:/data;OPEN MODE:READ" as its name and value pairs; nothing when an item has no
// name or the texts could not be kept in the alias file.
std::optional<std::vector<Parameter>> SplitParameters(std::string_view parameters)
{
    std::vector<Parameter> split;
    while (!parameters.empty()) {
        const auto end = parameters.find(';');
        const std::string_view item = parameters.substr(0, end);
        const auto colon = item.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view name = item.substr(0, colon);
        const std::string_view value = item.substr(colon + 1);
        if (!UsableParameterName(name) || !UsableParameterValue(value)) return std::nullopt;
        split.emplace_back(UpperCase(name), std::string(value));
        if (end == std::string_view::npos) break;
        parameters.remove_prefix(end + 1);
    }
    return split;
}

// The alias file keeps a section name without the blanks around it: a name with such blanks
// would not be found again, and a second alias of that name would seem not to exist.
bool UsableAliasName(std::string_view name)
{
    return !name.empty() && !HasBlankEnd(name) && UsableText(name) && name.find_first_of("[]") == std::string_view::npos;
}

bool IsDirectory(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::optional<std::string> DatabaseEngineDirectory()
{
    const TIniFile winIni(JoinPath(UserConfigDirectory(), "WIN.INI"));
    const std::string directory = winIni.ReadString("IDAPI", "DLLPATH", "");
    if (directory.empty() || !IsDirectory(directory)) return std::nullopt;
    return directory;
}

std::int16_t DatabaseEngine::Start(const EngineStartRecord&)
{
    directory_ = DatabaseEngineDirectory();
    return directory_ ? kEngineOk : kEngineNotInstalled;
}

std::int16_t DatabaseEngine::AddAlias(std::string_view name, std::string_view type,
                                      std::string_view parameters)
{
    if (!directory_) return kEngineNotStarted;
    const auto split = SplitParameters(parameters);
    if (!UsableAliasName(name) || !split || !UsableText(type)) return kEngineInvalidAlias;
    TIniFile aliases(JoinPath(*directory_, "aliases.ini"));
    if (aliases.SectionExists(name)) return kEngineAliasExists;
    try {
        aliases.WriteString(name, "TYPE", type.empty() ? "STANDARD" : type);
        for (const auto& [key, value] : *split) aliases.WriteString(name, key, value);
    } catch (const EIniFileException&) {
        return kEngineCannotWrite;
    }
    return kEngineOk;
}

std::int16_t DatabaseEngine::Stop()
{
    if (!directory_) return kEngineNotStarted;
    directory_.reset();
    return kEngineOk;
}
