/*
 * Carries out command texts by writing small menu files into the user's directories. Execute
 * parses the whole text before acting, so a syntax error writes nothing, but a command that fails
 * later leaves the files of earlier ones in place. CreateGroup sets the current menu that AddItem
 * needs, and it lasts from one Execute call to the next.
 */
#include "program_manager.h"

#include "pascal_text.h"
#include "progman_commands.h"
#include "user_directories.h"
#include "xdg_menu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

namespace {

bool WriteLines(const std::string& directory, const std::string& fileName,
                const std::vector<std::string>& lines)
{
    if (!QDir().mkpath(PathToQt(directory))) return false;
    // QSaveFile replaces the target only in commit(), so a failed write leaves an existing file
    // whole. commit() also reports earlier write errors, which is why the writes below are not
    // checked.
    QSaveFile file(PathToQt(JoinPath(directory, fileName)));
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const auto& line : lines) {
        file.write(line.data(), static_cast<qint64>(line.size()));
        file.write("\n", 1);
    }
    return file.commit();
}

// An executable file that the system can start: a binary or a script naming its interpreter.
// Files from a DOS medium often carry the execute bit whatever they hold, so the bit alone
// would make a launcher that runs a text file.
bool IsProgram(const std::string& path)
{
    const QFileInfo info(PathToQt(path));
    if (!info.isFile() || !info.isExecutable()) return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray start = file.read(4);
    // The literal is split because E is a hexadecimal digit and would be read as part of the
    // escape. A file shorter than four bytes cannot match it.
    return start.startsWith("#!") || start == QByteArray("\x7f" "ELF", 4);
}

} // namespace

bool ProgramManager::Execute(std::string_view commands)
{
    const auto parsed = ParseProgmanCommands(commands);
    if (!parsed) return false;
    for (const auto& command : *parsed) {
        const auto& arguments = command.arguments;
        // Stays false for an unknown name or a wrong number of arguments. A second argument to
        // CreateGroup is accepted and ignored.
        bool done = false;
        if (SameText(command.name, "CreateGroup"))
            done = (arguments.size() == 1 || arguments.size() == 2) && CreateGroup(arguments[0]);
        else if (SameText(command.name, "AddItem"))
            done = !arguments.empty() &&
                   AddItem(arguments[0], arguments.size() > 1 ? arguments[1] : std::string());
        else if (SameText(command.name, "ShowGroup"))
            done = arguments.size() == 2;
        if (!done) return false;
    }
    return true;
}

bool ProgramManager::CreateGroup(const std::string& name)
{
    if (name.empty()) return false;
    const std::string menuId = MenuIdOf(name);
    const bool written =
        WriteLines(JoinPath(UserDataDirectory(), "desktop-directories"),
                   DirectoryEntryFileName(menuId), DirectoryEntryLines(name)) &&
        WriteLines(JoinPath(UserConfigDirectory(), "menus/applications-merged"),
                   MergedMenuFileName(menuId), MergedMenuLines(menuId));
    // Set only when both files are written; after a failure the previous group stays current.
    if (written) currentMenuId_ = menuId;
    return written;
}

bool ProgramManager::AddItem(const std::string& itemPath, const std::string& title) const
{
    if (!currentMenuId_ || itemPath.empty()) return false;
    // An empty title counts as a missing one: "/opt/tool/run.sh" is then shown as "run.sh".
    const std::string shownTitle =
        title.empty() ? TextFromQt(QFileInfo(PathToQt(itemPath)).fileName()) : title;
    return WriteLines(JoinPath(UserDataDirectory(), "applications"),
                      DesktopEntryFileName(*currentMenuId_, itemPath),
                      DesktopEntryLines(shownTitle, itemPath, IsProgram(itemPath), *currentMenuId_));
}
