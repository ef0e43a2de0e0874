#include "dde_client.h"

#include "pascal_text.h"

bool TDdeClientConv::OpenLink()
{
    if (SameText(DdeService, "PROGMAN") && SameText(DdeTopic, "PROGMAN")) programManager_.emplace();
    return programManager_.has_value();
}

void TDdeClientConv::CloseLink() { programManager_.reset(); }

bool TDdeClientConv::ExecuteMacro(std::string_view command)
{
    if (!programManager_) return false;
    return programManager_->Execute(command.substr(0, command.find('\0')));
}
