/*
 * Checks the copy step of the installer: which names it copies from the medium, what it writes to
 * the destination and how it reacts to the user's answers. A test writes files to the medium,
 * lists them with SetFiles() and runs copy_files(), whose result says whether the installation may
 * go on. The boxes go through the fixture's answer function, which can change the medium before it
 * returns, as a user changing disks would. The progress object and state.current_disk are compared
 * afterwards, since they carry the position and the disk number through the step.
 */
#include "install_fixture.h"

#include "platform/lz_expand.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The copy failure text begins with "An error", so it is not counted as a prompt for a disk.
bool IsDiskPrompt(const MessageBoxRequest& request) { return request.text.rfind("File ", 0) == 0; }

// The path is the full one on the medium, as the box shows it, not the bare name from the file
// list.
std::string Prompt(const std::string& path, int disk)
{
    return "File " + path + " not found. Insert disk " + std::to_string(disk) +
           " and click OK. Click CANCEL to quit setup";
}

const std::string kCopyFailure = "An error occurred while copying. Click CANCEL to continue.";

TEST_F(InstallTest, compressed_file_gets_the_name_from_its_header_for_either_destination_form)
{
    // The last argument is the character the header keeps for the underscore: APP.EX_ with 'E'
    // becomes APP.EXE.
    WriteCompressed(medium.Path("APP.EX_"), "program bytes program bytes", 'E');
    // The carriage return and the final 0x1A byte must arrive unchanged, which a copy in text mode
    // might not manage.
    medium.Write("README.TXT", "plain\r\ntext\x1A");
    SetFiles({"APP.EX_", "README.TXT"});
    // The second round adds a slash to the destination and writes over the files of the first, so
    // existing targets must be replaced without a question.
    for (const std::string& destination : {Destination(), Destination() + "/"}) {
        InstallSteps steps(state, {medium.Dir(), destination, "My App"}, progress, conversation);
        EXPECT_TRUE(steps.copy_files()) << destination;
        EXPECT_EQ(ReadFileBytes(Installed("APP.EXE")), "program bytes program bytes") << destination;
        EXPECT_EQ(ReadFileBytes(Installed("README.TXT")), "plain\r\ntext\x1A") << destination;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Installed("APP.EX_"))));
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(progress.action, "Copying: README.TXT");
    // Positions count from zero: the second of two files stands at 1.
    EXPECT_EQ(progress.position, 1);
}

TEST_F(InstallTest, program_copied_from_the_medium_stays_runnable)
{
    medium.Write("RUN.SH", "#!/bin/sh\n");
    // The execute bit is set on the source alone; the installed file can have it only if the copy
    // carries permissions over.
    QFile::setPermissions(QString::fromStdString(medium.Path("RUN.SH")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetFiles({"RUN.SH"});
    ASSERT_TRUE(Steps().copy_files());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Installed("RUN.SH"))).isExecutable());
}

TEST_F(InstallTest, missing_file_asks_for_disk_two_and_goes_on_once_it_is_there)
{
    medium.Write("ONE.TXT", "disk one");
    SetFiles({"ONE.TXT", "TWO.TXT", "THREE.TXT"});
    int prompts = 0;
    answer = [&](const MessageBoxRequest& request) {
        // The first OK finds TWO.TXT still missing, so the same prompt must come again. THREE.TXT
        // arrives together with it, which is why two boxes are expected and not three.
        if (IsDiskPrompt(request) && ++prompts == 2) {  // the second OK finds disk 2 in place
            medium.Write("TWO.TXT", "disk two");
            medium.Write("THREE.TXT", "disk two as well");
        }
        return int(IDOK);
    };
    EXPECT_TRUE(Steps().copy_files());
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{Prompt(medium.Path("TWO.TXT"), 2),
                                                      Prompt(medium.Path("TWO.TXT"), 2)}));
    EXPECT_EQ(shown[0].flags, MB_OKCANCELIGNORE | MB_ICONINFORMATION);
    // The disk number rises once, when the file is found, and not with each prompt.
    EXPECT_EQ(state.current_disk, 2);
    EXPECT_EQ(progress.caption, "Install Progress - Disk 2");
    EXPECT_EQ(ReadFileBytes(Installed("THREE.TXT")), "disk two as well");
}

TEST_F(InstallTest, ignore_skips_the_file_and_the_next_missing_one_asks_for_disk_two_again)
{
    medium.Write("ONE.TXT", "1");
    medium.Write("FOUR.TXT", "4");
    SetFiles({"ONE.TXT", "TWO.TXT", "THREE.TXT", "FOUR.TXT"});
    // Ignoring does not count as a change of disk: current_disk stays 1, and so the prompt for
    // THREE.TXT names disk 2 again and not disk 3.
    answer = [](const MessageBoxRequest&) { return int(IDIGNORE); };
    EXPECT_TRUE(Steps().copy_files());
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{Prompt(medium.Path("TWO.TXT"), 2),
                                                      Prompt(medium.Path("THREE.TXT"), 2)}));
    EXPECT_EQ(state.current_disk, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Installed("TWO.TXT"))));
    EXPECT_EQ(ReadFileBytes(Installed("FOUR.TXT")), "4");
}

TEST_F(InstallTest, cancel_at_the_disk_prompt_fails_the_step_and_copies_nothing_more)
{
    medium.Write("ONE.TXT", "1");
    // THREE.TXT is on the medium, so its absence from the destination shows that the step stopped
    // and not that the file was missing.
    medium.Write("THREE.TXT", "3");
    SetFiles({"ONE.TXT", "TWO.TXT", "THREE.TXT"});
    answer = [](const MessageBoxRequest&) { return int(IDCANCEL); };
    EXPECT_FALSE(Steps().copy_files());
    EXPECT_EQ(ReadFileBytes(Installed("ONE.TXT")), "1");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Installed("THREE.TXT"))));
    EXPECT_EQ(LZStart(), 1) << "the expansion buffers were released and can start again";
    // Pairs with the LZStart() in the check above, so that the buffers are not left allocated for
    // the next test.
    LZDone();
}

TEST_F(InstallTest, copy_failure_at_the_third_of_five_files_keeps_the_first_two)
{
    const std::vector<std::string> names = {"F1.TXT", "F2.TXT", "F3.TXT", "F4.TXT", "F5.TXT"};
    for (const auto& name : names) medium.Write(name, "content of " + name);
    // A directory already bears the name of the target file, so it cannot be opened for writing,
    // while the source itself is readable.
    QDir().mkpath(QString::fromStdString(Installed("F3.TXT")));  // the target cannot be made
    SetFiles(names);
    EXPECT_FALSE(Steps().copy_files());
    // One box for five files: after the failure F4.TXT and F5.TXT are not tried.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{kCopyFailure});
    EXPECT_EQ(shown[0].flags, MB_CANCELONLY | MB_ICONINFORMATION);
    EXPECT_EQ(ReadFileBytes(Installed("F2.TXT")), "content of F2.TXT");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Installed("F4.TXT"))));
}

TEST_F(InstallTest, names_that_would_leave_the_target_directory_are_refused)
{
    QDir(destinationDir.path()).mkpath("medium/sub");
    const std::string outside = destinationDir.filePath("ESCAPED.TXT").toStdString();
    WriteFileBytes(medium.Path("ESCAPED.TXT"), "x");
    // A step up, a full path, a subdirectory and a step up written with a backslash. Entries must
    // be bare names, so even the subdirectory is refused.
    const std::vector<std::string> entries = {"../ESCAPED.TXT", medium.Path("ESCAPED.TXT"), "sub/ESCAPED.TXT",
                                              "..\\ESCAPED.TXT"};
    for (const auto& entry : entries) {
        shown.clear();
        SetFiles({entry});
        EXPECT_FALSE(Steps().copy_files()) << entry;
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{kCopyFailure}) << entry;
    }
    // A header whose kept character is a separator must not make a path either.
    WriteCompressed(medium.Path("EVIL_"), "x", '/');
    WriteCompressed(medium.Path("._"), "x", '.');  // expands to ".."
    for (const char* entry : {"EVIL_", "._"}) {
        shown.clear();
        SetFiles({entry});
        EXPECT_FALSE(Steps().copy_files()) << entry;
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{kCopyFailure}) << entry;
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(outside)));
    // The destination must hold nothing at all, which also rules out a file copied under some
    // changed name.
    EXPECT_EQ(QDir(QString::fromStdString(Destination())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{});
}

TEST_F(InstallTest, installing_into_the_medium_itself_keeps_its_files)
{
    medium.Write("README.TXT", "keep me");
    WriteCompressed(medium.Path("APP.EX_"), "program bytes program bytes", 'E');
    SetFiles({"README.TXT", "APP.EX_"});
    // Source and target directory are the same, so README.TXT would be copied onto itself; opening
    // the target first would cut the source to nothing. The compressed file expands beside its
    // source under another name.
    InstallSteps steps(state, {medium.Dir(), medium.Dir(), "My App"}, progress, conversation);
    EXPECT_TRUE(steps.copy_files());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ReadFileBytes(medium.Path("README.TXT")), "keep me");
    EXPECT_EQ(ReadFileBytes(medium.Path("APP.EXE")), "program bytes program bytes");
}

TEST_F(InstallTest, empty_entries_are_skipped_and_names_match_without_regard_to_case)
{
    medium.Write("app.txt", "lower-case on the medium");
    // The empty entry must neither raise a prompt nor end the list. The second entry is found
    // although its case differs, and the installed file is looked up under the medium's spelling.
    SetFiles({"", "APP.TXT"});
    EXPECT_TRUE(Steps().copy_files());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ReadFileBytes(Installed("app.txt")), "lower-case on the medium");
}

TEST_F(InstallTest, progress_gauge_keeps_positions_outside_its_range_out_and_has_a_maximum_of_at_least_one)
{
    SetFiles({"ONLY.TXT"});
    // The maximum is the index of the last file, raised to 1 where that would be 0: one file gives
    // 1, the three files at the end give 2.
    EXPECT_EQ(Steps().gauge_maximum(), 1);
    // With a range of 0 to 4 the position 3 is taken, while 9 and -1 leave it as it is. The text
    // and the repaint follow all three calls, hence "Before" and 3 repaints.
    progress.maximum = 4;
    Steps().show_progress("Copying: X", 3);
    Steps().show_progress("Beyond", 9);
    Steps().show_progress("Before", -1);
    EXPECT_EQ(progress.position, 3);
    EXPECT_EQ(progress.action, "Before");
    EXPECT_EQ(progress.caption, "Install Progress - Disk 1");
    EXPECT_EQ(progress.repaints, 3);
    SetFiles({"A", "B", "C"});
    EXPECT_EQ(Steps().gauge_maximum(), 2);
}

} // namespace
