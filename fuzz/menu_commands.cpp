// Menu commands: the command language of the program-group service. Every command parsed
// must be made again, its arguments quoted where they need it, into a text that parses back
// to the same command.
#include "fuzz_support.h"
#include "platform/progman_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto commands = ParseProgmanCommands(InputBytes(data, size));
    if (!commands) return 0;
    for (const ProgmanCommand& command : *commands) {
        std::string text = "[" + command.name + "(";
        for (std::size_t i = 0; i < command.arguments.size(); ++i)
            text += (i ? "," : "") + QuoteProgmanArgument(command.arguments[i]);
        text += ")]";
        const auto again = ParseProgmanCommands(text);
        Require(again && *again == std::vector<ProgmanCommand>{command}, "a command made again parses back the same");
    }
    return 0;
}
