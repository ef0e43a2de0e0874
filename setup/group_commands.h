#pragma once
// The texts sent to Program Manager to make the program group and its items.
#include <string>
#include <string_view>

inline constexpr std::string_view kShowGroupCommand = "[ShowGroup(nonexist,8)]";

// "[CreateGroup(name)]" and a line end; the name quoted where it could be taken for syntax.
std::string CreateGroupCommand(std::string_view groupName);
// "[AddItem(path,title)]" and a line end; each argument quoted where needed.
std::string AddItemCommand(std::string_view itemPath, std::string_view title);
