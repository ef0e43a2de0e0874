// The alias step: one database alias, a name for the application's data directory,
// registered with the database engine.
#include "install_steps.h"
#include "platform/database_engine.h"
#include "platform/message_box.h"

#include <utility>

namespace {

// "NAME,DIRECTORY," as name and directory; the directory is empty without a second comma.
std::pair<std::string, std::string> SplitAliasDefinition(const std::string& definition)
{
    const auto firstComma = definition.find(',');
    if (firstComma == std::string::npos) return {"", ""};
    const std::string rest = definition.substr(firstComma + 1);
    const auto secondComma = rest.find(',');
    return {definition.substr(0, firstComma), secondComma == std::string::npos ? "" : rest.substr(0, secondComma)};
}

void Inform(const std::string& text) { MessageBox(text, "Information", MB_OK | MB_ICONINFORMATION); }

std::string AliasResultText(std::int16_t result, const std::string& name)
{
    if (result == kEngineOk) return "Alias " + name + " set successfully.";
    if (result == kEngineAliasExists)
        return "Alias " + name + " already exists. This application may " +
               "not work as expected. Contact your software " + "supplier for more information.";
    return "Alias " + name + " was not set due to an undefined error. " +
           "Contact your software supplier for more information.";
}

} // namespace

void InstallSteps::insert_alias()
{
    if (!state_.opt_insert_alias || state_.alias_list.Empty() || state_.alias_list[0].empty()) return;
    const auto [name, path] = SplitAliasDefinition(state_.alias_list[0]);
    set_bde_alias(name, path);
}

void InstallSteps::set_bde_alias(const std::string& aliasName, const std::string& aliasPath)
{
    show_progress("Updating BDE Alias...", gauge_maximum());
    const std::string parameters = "PATH:" + aliasPath;
    EngineStartRecord record;
    SetRecordText(record.directory, aliasPath);
    record.flag = 1;
    SetRecordText(record.clientName, "QXSetupApp");
    DatabaseEngine engine;
    if (engine.Start(record) != kEngineOk) {
        Inform("Error initializing Database Engine.  You will need to run the BDE Config utility in order "
               "to set this alias (" + aliasName + ")");
        return;
    }
    // The engine's items are separated by ";": a directory holding one would reach it as the
    // directory's first part and parameters of its own.
    const bool pathFits = aliasPath.find(';') == std::string::npos;
    const std::int16_t result = pathFits ? engine.AddAlias(aliasName, "", parameters) : kEngineInvalidAlias;
    Inform(AliasResultText(result, aliasName));
    if (engine.Stop() != kEngineOk)
        Inform("Error closing Database Engine. Alias probably set, but exit and restart Windows for security.");
}
