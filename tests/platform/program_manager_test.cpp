/*
 * Sends Program Manager commands through a DDE conversation and checks the desktop menu files they
 * leave behind. A test opens the link, passes bracketed command text to ExecuteMacro, then reads
 * the files back from the user data directory and the temporary configuration. The conversation
 * has state: commands fail until the link is open, and an item needs a group created before it.
 */
#include "platform/dde_client.h"
#include "support/file_contents.h"
#include "platform/user_directories.h"
#include "support/temp_config.h"

#include <QFile>
#include <QProcess>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string DataFile(const std::string& relative) { return JoinPath(UserDataDirectory(), relative); }

class ProgramManagerTest : public ::testing::Test {
protected:
    // Declared before the conversation, so it is constructed first and destroyed last.
    TempConfig config;
    TDdeClientConv conversation;
    void SetUp() override
    {
        conversation.DdeService = "PROGMAN";
        conversation.DdeTopic = "PROGMAN";
    }
};

TEST_F(ProgramManagerTest, group_and_items_become_menu_files_that_validate)
{
    const std::string program = config.File("APP.EXE");
    std::ofstream(program) << "#!/bin/sh\n";
    // The script line and the execute bit together make this a program that is run directly; the
    // bit alone is not enough, as the README.TXT test shows.
    QFile::setPermissions(QString::fromStdString(program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(conversation.OpenLink());
    EXPECT_TRUE(conversation.ExecuteMacro("[CreateGroup(\"My App, Tools\")]\r\n"));
    EXPECT_TRUE(conversation.ExecuteMacro("[AddItem(" + program + ",My App)]\r\n"));
    EXPECT_TRUE(conversation.ExecuteMacro("[AddItem(/nowhere/READ ME.TXT,Read me)]\r\n"));
    // A group that was never created still counts as success.
    EXPECT_TRUE(conversation.ExecuteMacro("[ShowGroup(nonexist,8)]"));
    conversation.CloseLink();

    // The file name is the group name in lower case with ", " reduced to one hyphen; items append
    // their own file name, so APP.EXE ends in app-exe.
    const std::string directory = DataFile("desktop-directories/qxsetup-my-app-tools.directory");
    const std::string menu = config.File("menus/applications-merged/qxsetup-my-app-tools.menu");
    const std::string item = DataFile("applications/qxsetup-my-app-tools-app-exe.desktop");
    const std::string document = DataFile("applications/qxsetup-my-app-tools-read-me-txt.desktop");
    EXPECT_NE(ReadFileBytes(directory).find("Name=My App, Tools\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(menu).find("<Category>X-qxsetup-my-app-tools</Category>"), std::string::npos);
    EXPECT_NE(ReadFileBytes(item).find("Exec=" + program + "\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(document).find("Exec=xdg-open \"/nowhere/READ ME.TXT\"\n"), std::string::npos);
    // The menu file is XML and not a desktop entry, so the validator is not run on it.
    for (const auto& file : {directory, item, document})
        EXPECT_EQ(QProcess::execute("desktop-file-validate", {QString::fromStdString(file)}), 0) << file;
}

TEST_F(ProgramManagerTest, executable_file_that_is_no_program_opens_with_the_desktop)
{
    const std::string text = config.File("README.TXT");  // as a FAT medium gives every file the execute bit
    std::ofstream(text) << "Read me\r\n";
    QFile::setPermissions(QString::fromStdString(text), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(conversation.OpenLink());
    EXPECT_TRUE(conversation.ExecuteMacro("[CreateGroup(G)][AddItem(" + text + ",Read me)]"));
    EXPECT_NE(ReadFileBytes(DataFile("applications/qxsetup-g-readme-txt.desktop")).find("Exec=xdg-open " + text + "\n"),
              std::string::npos);
}

TEST_F(ProgramManagerTest, refused_commands_report_failure)
{
    EXPECT_FALSE(conversation.ExecuteMacro("[CreateGroup(G)]")) << "no conversation open";
    conversation.DdeService = "OTHER";
    EXPECT_FALSE(conversation.OpenLink());
    // The service name matches without regard to case.
    conversation.DdeService = "progman";
    ASSERT_TRUE(conversation.OpenLink());
    // The AddItem text has to come first, while no group exists in this conversation.
    const char* refused[] = {"[AddItem(/opt/a,Item before any group)]", "[CreateGroup()]",
                             "[CreateGroup(Tools, (x))]", "[DeleteEverything(now)]", "[ShowGroup(x)]"};
    for (const char* command : refused) EXPECT_FALSE(conversation.ExecuteMacro(command)) << command;
}

} // namespace
