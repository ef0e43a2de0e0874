/*
 * Checks the functions that build menu ids, file names and desktop entry lines from Latin 1 names
 * and file paths. The id made from a group name prefixes the entry file names and forms the
 * category that ties items to their group.
 */
#include "platform/xdg_menu.h"

#include <gtest/gtest.h>

namespace {

TEST(XdgMenu, menu_id_keeps_letters_and_digits_only)
{
    // A run of other characters becomes one hyphen, with none left at the end, so "../../etc"
    // keeps no path parts. A name with nothing left falls back to "group".
    const std::pair<const char*, const char*> cases[] = {
        {"My App", "qxsetup-my-app"},
        {"../../etc", "qxsetup-etc"},
        {"Tools, 2 (beta)", "qxsetup-tools-2-beta"},
        {"\xE9t\xE9", "qxsetup-t"},
        {"!!!", "qxsetup-group"},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(MenuIdOf(name), id) << name;
    EXPECT_EQ(DesktopEntryFileName("qxsetup-my-app", "/opt/APP/APP.EXE"), "qxsetup-my-app-app-exe.desktop");
}

TEST(XdgMenu, exec_value_quotes_and_escapes_as_the_desktop_entry_rules_ask)
{
    // Two layers of escaping add up: quoting puts a backslash before $, a quote or a backslash,
    // then the string rule doubles each backslash. One backslash in a path thus ends as four.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"/opt/app/run"}, "/opt/app/run"},
        {{"/opt/My Apps/run"}, "\"/opt/My Apps/run\""},
        {{"xdg-open", "/opt/a/READ ME.TXT"}, "xdg-open \"/opt/a/READ ME.TXT\""},
        {{"/opt/100%/run"}, "/opt/100%%/run"},
        {{"/opt/$HOME/run"}, "\"/opt/\\\\$HOME/run\""},
        {{"/opt/a\\b"}, "\"/opt/a\\\\\\\\b\""},
        {{"/opt/say\"x\""}, "\"/opt/say\\\\\"x\\\\\"\""},
    };
    for (const auto& [arguments, expected] : cases) EXPECT_EQ(DesktopExecValue(arguments), expected) << expected;
}

TEST(XdgMenu, desktop_entry_names_the_item_in_utf8_and_starts_in_its_directory)
{
    const auto program = DesktopEntryLines("Caf\xE9 Tool", "/opt/APP/APP.EXE", true, "qxsetup-my-app");
    EXPECT_EQ(program, (std::vector<std::string>{"[Desktop Entry]", "Type=Application", "Name=Caf\xC3\xA9 Tool",
                                                 "Exec=/opt/APP/APP.EXE", "Path=/opt/APP",
                                                 "Categories=X-qxsetup-my-app;"}));
    const auto document = DesktopEntryLines("Read me", "/opt/APP/README.TXT", false, "qxsetup-my-app");
    EXPECT_EQ(document[3], "Exec=xdg-open /opt/APP/README.TXT");
    // A raw line break would end the value and start a new line in the file.
    EXPECT_EQ(DirectoryEntryLines("Line\nbreak")[2], "Name=Line\\nbreak");
}

} // namespace
