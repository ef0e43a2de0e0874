// The group step: a program group named after the application with one item per mapped file.
#include "group_commands.h"
#include "install_paths.h"
#include "install_steps.h"
#include "platform/dde_client.h"
#include "platform/message_box.h"

#include <utility>
#include <vector>

namespace {

// The file names and titles of pm_list that make items: both parts present.
std::vector<std::pair<std::string, std::string>> ItemsOf(const TStringList& pmList)
{
    std::vector<std::pair<std::string, std::string>> items;
    for (std::size_t i = 0; i < pmList.Count(); ++i) {
        const std::string& entry = pmList[i];
        const auto equals = entry.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) continue;
        items.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return items;
}

} // namespace

bool InstallSteps::add_pm_item(const std::string& title, const std::string& itemPath)
{
    return conversation_.ExecuteMacro(AddItemCommand(itemPath, title));
}

void InstallSteps::create_pm_group()
{
    show_progress("Updating Program Manager...", gauge_maximum());
    const auto items = ItemsOf(state_.pm_list);
    if (items.empty()) return;
    conversation_.OpenLink();
    if (!conversation_.ExecuteMacro(CreateGroupCommand(target_.app_name))) {
        MessageBox("Error creating program manager group...", "Information", MB_OK | MB_ICONINFORMATION);
        conversation_.CloseLink();
        return;
    }
    for (const auto& [fileName, title] : items) add_pm_item(title, item_path(target_.destination, fileName));
    conversation_.ExecuteMacro(kShowGroupCommand);
    conversation_.CloseLink();
}
