// The INI step: every entry of ini.dat written to its file, with the install directory for
// %I and the user's configuration directory (where Windows kept its INI files) for %W.
#include "install_paths.h"
#include "install_steps.h"
#include "platform/ini_file.h"
#include "platform/pascal_text.h"
#include "platform/user_directories.h"

namespace {

// The text with the first occurrence of the two-character macro, in either case, replaced.
std::string ReplaceFirstMacro(std::string text, std::string_view macro, std::string_view replacement)
{
    const std::size_t at = Pos(UpperCase(macro), UpperCase(text));
    if (at != 0) text.replace(at - 1, macro.size(), replacement);
    return text;
}

// An INI file named without a full path lies in the configuration directory.
std::string IniFilePath(const std::string& expandedName)
{
    const std::string path = WithSlashes(expandedName);
    return !path.empty() && path.front() == '/' ? path : JoinPath(UserConfigDirectory(), path);
}

} // namespace

std::string InstallSteps::expand_macros(std::string_view text) const
{
    std::string expanded = ReplaceFirstMacro(std::string(text), "%I", install_directory(target_.destination));
    expanded = ReplaceFirstMacro(std::move(expanded), "%W", UserConfigDirectory());
    return CutText(expanded);
}

void InstallSteps::write_ini_entry(const std::string& fileName, const std::string& sectionText,
                                   const std::string& entryText)
{
    const std::string section = sectionText.size() >= 2 ? sectionText.substr(1, sectionText.size() - 2) : "";
    const auto equals = entryText.find('=');
    const std::string key = equals == std::string::npos ? "" : entryText.substr(0, equals);
    const std::string value = equals == std::string::npos ? entryText : entryText.substr(equals + 1);
    // A section text with no name between its ends names no section: nothing is written.
    if (section.empty()) return;
    TIniFile ini(IniFilePath(expand_macros(fileName)));
    ini.WriteString(section, expand_macros(key), expand_macros(value));
}

void InstallSteps::update_ini_files()
{
    if (!state_.opt_ini_files) return;
    show_progress("Updating INI Files...", gauge_maximum());
    for (const auto& file : state_.ini_list) {
        if (file.name.empty()) continue;
        for (const auto& section : file.sections)
            for (const auto& entry : section.entries)
                if (!entry.empty()) write_ini_entry(file.name, section.name, entry);
    }
}
