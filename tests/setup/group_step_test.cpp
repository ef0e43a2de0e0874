/*
 * Checks create_pm_group by what it leaves behind: the desktop files in the applications directory
 * below the user data directory, and the message boxes the fixture records in shown. Each test
 * fills state.pm_list with "file=title" entries, runs the step and compares both. The fields of
 * conversation decide whether the service can be reached.
 */
#include "install_fixture.h"

#include "platform/user_directories.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::string Applications() { return JoinPath(UserDataDirectory(), "applications"); }

QStringList FilesIn(const std::string& directory)
{
    return QDir(QString::fromStdString(directory)).entryList(QDir::Files);
}

TEST_F(InstallTest, group_gets_one_launcher_per_titled_file_of_the_destination)
{
    state.pm_list.Add("APP.EXE=My App");
    // An empty title means no launcher, so APP.HLP is absent from the expected files.
    state.pm_list.Add("APP.HLP=");
    state.pm_list.Add("README.TXT=Read me, first");
    Steps().create_pm_group();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(FilesIn(Applications()),
              (QStringList{"qxsetup-my-app-app-exe.desktop", "qxsetup-my-app-readme-txt.desktop"}));
    // The comma checks that the title arrives whole, although commas separate the arguments of the
    // group commands.
    const std::string launcher = ReadFileBytes(JoinPath(Applications(), "qxsetup-my-app-readme-txt.desktop"));
    EXPECT_NE(launcher.find("Name=Read me, first\n"), std::string::npos);
    EXPECT_NE(launcher.find("Exec=xdg-open " + Installed("README.TXT") + "\n"), std::string::npos);
    EXPECT_EQ(progress.action, "Updating Program Manager...");
}

TEST_F(InstallTest, no_titled_entry_opens_no_conversation)
{
    // load_setup_list leaves a lone "=" when the description has no mappings, so it must count as
    // untitled.
    state.pm_list.Add("=");
    state.pm_list.Add("APP.HLP=");
    conversation.DdeService = "NOT-THERE";  // any attempt to reach the service would be reported
    Steps().create_pm_group();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Applications())));
}

TEST_F(InstallTest, unreachable_or_refusing_service_is_reported_once_and_makes_no_items)
{
    state.pm_list.Add("APP.EXE=My App");
    state.pm_list.Add("B.EXE=B");
    conversation.DdeService = "NOT-THERE";
    Steps().create_pm_group();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Error creating program manager group..."});

    shown.clear();
    conversation.DdeService = "PROGMAN";
    // Steps() keeps the object built with the title "My App", so the empty title needs an
    // InstallSteps of its own.
    InstallSteps unnamed(state, {medium.Dir(), Destination(), ""}, progress, conversation);
    unnamed.create_pm_group();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Error creating program manager group..."});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Applications())));
}

} // namespace
