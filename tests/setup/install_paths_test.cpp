/*
 * Checks the pure text functions behind the installer: joining destination and medium paths,
 * recognising bare file names, and building the group commands. No file is touched, so the
 * directories named here need not exist.
 */
#include "setup/group_commands.h"
#include "setup/install_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(InstallPaths, destination_with_or_without_final_slash_gives_the_same_paths)
{
    for (const char* destination : {"/opt/APP", "/opt/APP/", "\\opt\\APP"}) {
        EXPECT_EQ(target_directory(destination), "/opt/APP/") << destination;
        EXPECT_EQ(install_directory(destination), "/opt/APP") << destination;
        EXPECT_EQ(item_path(destination, "APP.EXE"), "/opt/APP/APP.EXE") << destination;
    }
    // The root already ends in a slash, and a second one must not be added.
    EXPECT_EQ(item_path("/", "APP.EXE"), "/APP.EXE");
}

TEST(InstallPaths, only_bare_names_stay_inside_their_directory)
{
    // "..APP" passes because just the exact names "." and ".." are refused, not names that begin
    // with dots.
    for (const char* name : {"APP.EXE", "app.ex_", "..APP", "A B.TXT"}) EXPECT_TRUE(IsBareFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../APP.EXE", "/etc/passwd", "SUB/APP.EXE", "SUB\\APP.EXE"})
        EXPECT_FALSE(IsBareFileName(name)) << name;
    // The explicit length 3 keeps the zero byte inside the name; as a C string it would end after
    // "A".
    EXPECT_FALSE(IsBareFileName(std::string_view("A\0B", 3)));
}

TEST(InstallPaths, drive_letter_names_the_medium_and_other_names_keep_their_place)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"A:EXACT4K.BI_", "/media/disk/EXACT4K.BI_"},
        {"b:\\DATA\\X.DAT", "/media/disk/DATA/X.DAT"},
        {"A:/X.DAT", "/media/disk/X.DAT"},
        {"SUB\\X.DAT", "/media/disk/SUB/X.DAT"},
        {"\\X.DAT", "/media/disk/X.DAT"},
        {"X.DAT", "/media/disk/X.DAT"},
        {"/opt/APP/X.DAT", "/opt/APP/X.DAT"},
    };
    // The drive letter is dropped in either case. A leading backslash still means the medium,
    // while a leading slash keeps the path as it is.
    for (const auto& c : cases) EXPECT_EQ(medium_file_path("/media/disk", c.name), c.path) << c.name;
}

TEST(GroupCommands, commands_are_the_exact_texts_and_quote_only_what_needs_it)
{
    EXPECT_EQ(CreateGroupCommand("My App"), "[CreateGroup(My App)]\r\n");
    EXPECT_EQ(AddItemCommand("/opt/APP/APP.EXE", "My App"), "[AddItem(/opt/APP/APP.EXE,My App)]\r\n");
    EXPECT_EQ(kShowGroupCommand, "[ShowGroup(nonexist,8)]");
    EXPECT_EQ(CreateGroupCommand("Tools, Utilities"), "[CreateGroup(\"Tools, Utilities\")]\r\n");
    // A comma, parenthesis or quote makes an argument quoted, and inner quotes are doubled; a
    // blank alone, as in "My App", does not.
    EXPECT_EQ(AddItemCommand("/opt/A (x)/A", "Say \"hi\")]"),
              "[AddItem(\"/opt/A (x)/A\",\"Say \"\"hi\"\")]\")]\r\n");
}

} // namespace
