#pragma once
// Program Manager's command service on a Linux desktop: CreateGroup makes a menu folder in
// the desktop's application menu, AddItem a launcher in it, ShowGroup is accepted (the menu
// shows itself). The files go to the user's data and configuration directories.
#include <optional>
#include <string>
#include <string_view>

class ProgramManager {
public:
    // Carries out every command of the text in order; false when the text is no valid
    // command text, a command is unknown or wrongly called, or a file cannot be written.
    bool Execute(std::string_view commands);

private:
    std::optional<std::string> currentMenuId_;  // the group the next AddItem goes to

    bool CreateGroup(const std::string& name);
    bool AddItem(const std::string& itemPath, const std::string& title) const;
};
