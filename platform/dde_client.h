#pragma once
// A client conversation with a command service, as the class library's DDE client component
// offers it. The one service on this system is Program Manager ("PROGMAN", topic "PROGMAN").
#include "program_manager.h"

#include <optional>
#include <string>
#include <string_view>

class TDdeClientConv {
public:
    std::string DdeService;
    std::string DdeTopic;

    // True when a service of that name and topic answers.
    bool OpenLink();
    void CloseLink();
    // Sends a command text (up to a zero character, if any); false when no conversation is
    // open or the service refuses the command.
    bool ExecuteMacro(std::string_view command);

private:
    std::optional<ProgramManager> programManager_;
};
