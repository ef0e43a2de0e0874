#pragma once
// The command language of Program Manager's command service: "[Name(arg,arg,...)]", one or
// more commands in a row, blanks and line ends between them. An argument that holds a comma,
// a bracket, a parenthesis or a quote, or begins or ends with a blank, is written in double
// quotes, a quote inside it doubled.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProgmanCommand {
    std::string name;
    std::vector<std::string> arguments;
    bool operator==(const ProgmanCommand&) const = default;
};

// The argument as it must stand in a command: unchanged when nothing in it could be taken
// for syntax, quoted otherwise.
std::string QuoteProgmanArgument(std::string_view argument);

// The commands of a text, or nothing when the text breaks the syntax anywhere.
std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text);
