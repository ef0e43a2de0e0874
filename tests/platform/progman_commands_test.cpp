/*
 * Checks the parser that turns bracketed command text into names with argument lists, and the
 * quoting helper that works against it. Well-formed texts are compared whole with the expected
 * commands, malformed ones must give no value, and quoted arguments must survive a trip through
 * the parser. An optional without a value means broken syntax, while one holding an empty list
 * means there was nothing to run.
 */
#include "platform/progman_commands.h"

#include <gtest/gtest.h>

namespace {

using Commands = std::vector<ProgmanCommand>;

TEST(ProgmanCommands, command_texts_parse_into_names_and_arguments)
{
    struct Case {
        const char* label;
        const char* text;
        Commands expected;
    } cases[] = {
        {"group with line end", "[CreateGroup(My App)]\r\n", {{"CreateGroup", {"My App"}}}},
        {"item with path", "[AddItem(/opt/APP/APP.EXE,My App)]\r\n",
         {{"AddItem", {"/opt/APP/APP.EXE", "My App"}}}},
        {"two commands in one text", "[ShowGroup(nonexist,8)] [CreateGroup(G)]",
         {{"ShowGroup", {"nonexist", "8"}}, {"CreateGroup", {"G"}}}},
        {"blanks around unquoted arguments dropped", "[ShowGroup( a b , 8 )]", {{"ShowGroup", {"a b", "8"}}}},
        {"quoted comma and brackets kept", "[CreateGroup(\"Tools, [new] (beta)\")]",
         {{"CreateGroup", {"Tools, [new] (beta)"}}}},
        {"doubled quote is one quote", "[CreateGroup(\"Say \"\"hi\"\"\")]", {{"CreateGroup", {"Say \"hi\""}}}},
        {"quoted blanks kept", "[CreateGroup(\" x \")]", {{"CreateGroup", {" x "}}}},
        {"empty argument list", "[ExitProgman()]", {{"ExitProgman", {}}}},
        {"nothing at all", " \r\n", {}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseProgmanCommands(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.label;
        EXPECT_EQ(*parsed, c.expected) << c.label;
    }
}

TEST(ProgmanCommands, broken_syntax_is_refused)
{
    // The last text starts with a valid command, so trailing junk must refuse the whole text and
    // not just the rest.
    for (const char* text : {"CreateGroup(G)", "[CreateGroup(G)", "[CreateGroup(G]", "[CreateGroup G]",
                             "[(G)]", "[CreateGroup(\"G)]", "[CreateGroup(Tools, (x))]",
                             "[CreateGroup(\"G\" x)]", "[A(x)] junk"})
        EXPECT_FALSE(ParseProgmanCommands(text).has_value()) << text;
}

TEST(ProgmanCommands, quoted_arguments_come_back_unchanged_through_the_parser)
{
    const char* arguments[] = {"My App", "Tools, Utilities", "A (beta)", "[x]", "Say \"hi\"", " lead",
                               "trail ", "/opt/My Apps/APP.EXE", "Ünïcode-free Latin 1 \xE9"};
    for (const char* argument : arguments) {
        // The value stands after a comma, so one that needed quotes and got none, such as "Tools,
        // Utilities", would come back as two arguments.
        const std::string text = "[AddItem(" + QuoteProgmanArgument("/p") + "," + QuoteProgmanArgument(argument) + ")]";
        const auto parsed = ParseProgmanCommands(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->at(0).arguments, (std::vector<std::string>{"/p", argument})) << text;
    }
    // The round trip would also pass with needless quotes, so the plain form is checked here.
    EXPECT_EQ(QuoteProgmanArgument("My App"), "My App");
    EXPECT_EQ(QuoteProgmanArgument("a,b"), "\"a,b\"");
}

} // namespace
