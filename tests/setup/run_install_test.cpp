/*
 * Runs run_install from the confirmation to the closing message and checks which steps left their
 * mark. The fixture gives the copy, group, INI, task and alias steps some work with a visible
 * trace, so a step that was skipped shows by the trace it lacks. Each test then spoils one input
 * or changes the answers to the message boxes, and compares the texts shown, the traces and the
 * state of the progress window.
 */
#include "setup/run_install.h"

#include "install_fixture.h"
#include "platform/ini_file.h"
#include "platform/user_directories.h"

#include <QDir>
#include <QFile>

namespace {

const std::string kReady = "Setup is now ready to begin the installation. Click OK to start, or CANCEL to quit setup.";
const std::string kSuccess = "Installation successful. Click OK to quit setup.";
const std::string kCopyFailed = "An error occurred during installation. Click CANCEL to quit setup";
const std::string kTaskFailed = "An error occurred while executing an external task - the application may not be "
                                "installed correctly. Click CANCEL to quit setup";

// A description with a file to copy and work for every later step, which leaves a trace.
class RunInstallTest : public InstallTest {
protected:
    // The base class has already built config when this initialiser runs.
    std::string marks = config.File("marks.txt");
    void SetUp() override
    {
        medium.Write("ONE.TXT", "1");
        SetFiles({"ONE.TXT"});
        state.pm_list.Add("ONE.TXT=One");
        state.opt_ini_files = state.opt_spawn_tasks = state.opt_insert_alias = true;
        state.ini_list = {{"WIN.INI", {{"[App]", {"Path=%I"}}}}};
        state.task_list.Add("sh -c 'echo ran >> " + marks + "'");
        // Belongs to the task at the same index; an empty name asks for no extra file before the
        // task.
        state.extra_list.Add("");
        state.alias_list.Add("MYDATA,/data,");
        QDir().mkpath(QString::fromStdString(config.File("engine")));
        // The alias step finds its directory through this key and keeps the aliases in aliases.ini
        // there.
        TIniFile(config.File("WIN.INI")).WriteString("IDAPI", "DLLPATH", config.File("engine"));
    }
    bool GroupMade() const { return QDir(QString::fromStdString(JoinPath(UserDataDirectory(), "applications"))).exists(); }
    // WIN.INI exists from SetUp on because of the IDAPI section, so the section is looked for and
    // not the file.
    bool IniWritten() const { return TIniFile(config.File("WIN.INI")).SectionExists("App"); }
    bool TaskRan() const { return QFile::exists(QString::fromStdString(marks)); }
};

TEST_F(RunInstallTest, all_steps_run_in_order_and_end_with_the_success_message)
{
    run_install(Steps(), progress);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{kReady, "Alias MYDATA set successfully.", kSuccess}));
    EXPECT_EQ(ReadFileBytes(Installed("ONE.TXT")), "1");
    EXPECT_TRUE(GroupMade());
    EXPECT_TRUE(IniWritten());
    // The task appends to the file, so a single "ran" line also shows that it ran once.
    EXPECT_EQ(ReadFileBytes(marks), "ran\n");
    EXPECT_TRUE(progress.shown);
    EXPECT_TRUE(progress.closed);
    EXPECT_EQ(progress.maximum, 1) << "one file still gives the gauge a range";
}

TEST_F(RunInstallTest, cancel_at_the_confirmation_installs_nothing_and_shows_no_progress)
{
    // The confirmation is the first box, so Cancel there ends everything before the progress
    // window is shown.
    answer = [](const MessageBoxRequest&) { return int(IDCANCEL); };
    run_install(Steps(), progress);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{kReady});
    EXPECT_FALSE(progress.shown);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Installed("ONE.TXT"))));
}

TEST_F(RunInstallTest, failed_copy_runs_no_later_step)
{
    SetFiles({"ONE.TXT", "MISSING.TXT"});
    answer = [](const MessageBoxRequest& request) {
        // rfind with position 0 matches at the start alone, so just the prompts about a file are
        // cancelled and the opening confirmation still gets OK.
        return request.text.rfind("File ", 0) == 0 ? int(IDCANCEL) : int(IDOK);
    };
    run_install(Steps(), progress);
    EXPECT_EQ(ShownTexts().back(), kCopyFailed);
    EXPECT_EQ(ReadFileBytes(Installed("ONE.TXT")), "1") << "files copied before the failure stay";
    // Every later step must be missing, because the failed copy ends the run before the group is
    // made.
    EXPECT_FALSE(GroupMade());
    EXPECT_FALSE(IniWritten());
    EXPECT_FALSE(TaskRan());
    EXPECT_FALSE(TIniFile(config.File("engine/aliases.ini")).SectionExists("MYDATA"));
    EXPECT_TRUE(progress.closed);
}

TEST_F(RunInstallTest, task_that_cannot_start_and_existing_alias_still_end_in_success)
{
    state.task_list.Put(0, "NOSUCHPROGRAM");
    run_install(Steps(), progress);
    // The second run meets the alias the first one set, which gives one "already exists" text,
    // while the task fails to start in both runs and is counted twice.
    run_install(Steps(), progress);
    EXPECT_EQ(ShownTexts().back(), kSuccess);
    const auto texts = ShownTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "External task spawn failed! Error: 2"), 2);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.find("already exists") != std::string::npos; }),
              1);
}

TEST_F(RunInstallTest, refused_extra_file_prompt_gives_the_task_failure_message)
{
    // Files to copy are all present, so the prompt beginning with "File " comes from this entry.
    // Any reply that gives the file up keeps its task from starting.
    state.extra_list.Put(0, "DISK3.DAT");
    answer = [](const MessageBoxRequest& request) {
        return request.text.rfind("File ", 0) == 0 ? int(IDIGNORE) : int(IDOK);
    };
    run_install(Steps(), progress);
    EXPECT_EQ(ShownTexts().back(), kTaskFailed);
    EXPECT_FALSE(TaskRan());
}

TEST_F(RunInstallTest, unwritable_ini_file_leaves_as_an_error_with_the_progress_window_closed)
{
    state.ini_list = {{"/nonexistent-directory/APP.INI", {{"[App]", {"Path=%I"}}}}};
    // run_install lets the error through to its caller but closes the progress window on the way
    // out.
    EXPECT_THROW(run_install(Steps(), progress), EIniFileException);
    EXPECT_TRUE(progress.closed);
    // The INI step comes before the tasks, so the error keeps them from running.
    EXPECT_FALSE(TaskRan());
}

} // namespace
