/*
 * Asks for the current path before moving to "/", since afterwards it is lost.
 */
#include "medium_directory.h"

#include <filesystem>
#include <system_error>

std::string TakeSetupMedium()
{
    std::error_code error;
    const std::string medium = std::filesystem::current_path(error).string();
    std::filesystem::current_path("/", error);
    return medium;
}
