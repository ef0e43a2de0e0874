/*
 * Reads command texts into names and arguments, and quotes arguments so that the same parser gives
 * them back unchanged. The parser moves one position forward through the text: Commands calls
 * Command for each bracketed part, which calls Argument for each value. An error anywhere gives
 * nothing for the whole text, while an empty text gives an empty list.
 */
#include "progman_commands.h"

#include <cctype>

namespace {

// Shared by Argument, which ends an unquoted value at these characters, and QuoteProgmanArgument;
// the two must agree.
constexpr std::string_view kSyntaxCharacters = ",()[]\"";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class CommandParser {
public:
    // Only a view is kept, so the text must outlive the parser.
    explicit CommandParser(std::string_view text) : text_(text) {}

    std::optional<std::vector<ProgmanCommand>> Commands()
    {
        std::vector<ProgmanCommand> commands;
        SkipBlanks();
        while (!AtEnd()) {
            auto command = Command();
            if (!command) return std::nullopt;
            commands.push_back(std::move(*command));
            SkipBlanks();
        }
        return commands;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    bool Take(char c)
    {
        if (AtEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(text_[at_])) ++at_;
    }

    std::optional<ProgmanCommand> Command()
    {
        if (!Take('[')) return std::nullopt;
        ProgmanCommand command;
        SkipBlanks();
        while (!AtEnd() && std::isalnum(static_cast<unsigned char>(Peek()))) command.name += text_[at_++];
        SkipBlanks();
        if (command.name.empty() || !Take('(')) return std::nullopt;
        SkipBlanks();
        // "()" means no arguments, but after a comma a value is always read: "(a,)" gives "a" and
        // an empty one.
        if (!Take(')')) {
            for (;;) {
                auto argument = Argument();
                if (!argument) return std::nullopt;
                command.arguments.push_back(std::move(*argument));
                if (Take(')')) break;
                if (!Take(',')) return std::nullopt;
            }
        }
        SkipBlanks();
        if (!Take(']')) return std::nullopt;
        return command;
    }

    std::optional<std::string> Argument()
    {
        SkipBlanks();
        std::string argument;
        if (Take('"')) {
            for (;;) {
                if (AtEnd()) return std::nullopt;
                const char c = text_[at_++];
                // A quote followed by another stands for one quote character; a quote alone ends
                // the value. So "a""b" in quotes reads as a"b.
                if (c == '"' && !Take('"')) break;
                argument += c;
            }
            SkipBlanks();
            return argument;
        }
        // Blanks inside the value are kept and those at its end dropped. Command then rejects any
        // stopping character but a comma or a closing parenthesis.
        while (!AtEnd() && kSyntaxCharacters.find(Peek()) == std::string_view::npos)
            argument += text_[at_++];
        while (!argument.empty() && IsBlank(argument.back())) argument.pop_back();
        return argument;
    }
};

} // namespace

std::string QuoteProgmanArgument(std::string_view argument)
{
    // An empty argument needs quotes too, since "()" would read back as no argument.
    const bool plain = !argument.empty() && !IsBlank(argument.front()) && !IsBlank(argument.back()) &&
                       argument.find_first_of(kSyntaxCharacters) == std::string_view::npos;
    if (plain) return std::string(argument);
    std::string quoted = "\"";
    for (const char c : argument) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + '"';
}

std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text)
{
    return CommandParser(text).Commands();
}
