#include "group_commands.h"

#include "platform/progman_commands.h"

std::string CreateGroupCommand(std::string_view groupName)
{
    return "[CreateGroup(" + QuoteProgmanArgument(groupName) + ")]\r\n";
}

std::string AddItemCommand(std::string_view itemPath, std::string_view title)
{
    return "[AddItem(" + QuoteProgmanArgument(itemPath) + "," + QuoteProgmanArgument(title) + ")]\r\n";
}
