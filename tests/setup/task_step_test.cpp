#include "install_fixture.h"

#include <QFile>
#include <QTimer>
#include <chrono>
#include <ctime>

namespace {

class TaskStepTest : public InstallTest {
protected:
    void SetUp() override
    {
        state.opt_spawn_tasks = true;
        medium.Write("mark.sh", "#!/bin/sh\necho \"$1\" >> marks.txt\n");
        QFile::setPermissions(QString::fromStdString(medium.Path("mark.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void Tasks(const std::vector<std::string>& lines, const std::string& extra)
    {
        for (const auto& line : lines) state.task_list.Add(line);
        state.extra_list.Add(extra);
    }
};

TEST_F(TaskStepTest, tasks_run_in_order_each_waited_for_and_a_missing_program_is_reported)
{
    Tasks({"mark.sh first", "NOSUCH.EXE", "", "sh -c 'sleep 0.1; ./mark.sh second'", "mark.sh third"}, "mark.sh");
    EXPECT_TRUE(Steps().spawn_tasks());
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"External task spawn failed! Error: 2"});
    EXPECT_EQ(ReadFileBytes(medium.Path("marks.txt")), "first\nsecond\nthird\n");
}

TEST_F(TaskStepTest, waiting_for_a_task_handles_events_without_spinning)
{
    Tasks({"sleep 0.4"}, "");
    bool timerFired = false;
    QTimer::singleShot(50, [&] { timerFired = true; });
    const std::clock_t cpuBefore = std::clock();
    const auto wallBefore = std::chrono::steady_clock::now();
    EXPECT_TRUE(Steps().spawn_tasks());
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    EXPECT_TRUE(timerFired) << "the installer's windows stay responsive";
    EXPECT_GE(wallSeconds, 0.35);
    EXPECT_LT(cpuSeconds, wallSeconds / 2) << "the wait must not keep a processor busy";
}

TEST_F(TaskStepTest, missing_extra_file_prompts_with_its_name_and_ignore_or_cancel_fail_the_step)
{
    for (const int button : {int(IDIGNORE), int(IDCANCEL)}) {
        shown.clear();
        state.task_list.Clear();
        state.extra_list.Clear();
        Tasks({"mark.sh never"}, "DISK2.DAT");
        answer = [button](const MessageBoxRequest&) { return button; };
        EXPECT_FALSE(Steps().spawn_tasks()) << button;
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{"File DISK2.DAT not found. Insert disk 2 and click OK. "
                                                         "Click CANCEL to quit setup"});
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(medium.Path("marks.txt"))));
}

TEST_F(TaskStepTest, extra_file_named_with_the_installer_drive_is_found_on_the_medium)
{
    Tasks({"mark.sh ran"}, "A:DISK2.DAT");
    int prompts = 0;
    answer = [&](const MessageBoxRequest&) {
        medium.Write("DISK2.DAT", "disk two");
        return ++prompts < 3 ? int(IDOK) : int(IDCANCEL);
    };
    EXPECT_TRUE(Steps().spawn_tasks());
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"File A:DISK2.DAT not found. Insert disk 2 and click OK. "
                                                     "Click CANCEL to quit setup"});
    EXPECT_EQ(ReadFileBytes(medium.Path("marks.txt")), "ran\n");
}

TEST_F(TaskStepTest, switch_off_or_no_extra_file_named_needs_no_prompt)
{
    Tasks({"mark.sh once"}, "");
    state.opt_spawn_tasks = false;
    EXPECT_TRUE(Steps().spawn_tasks());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(medium.Path("marks.txt"))));
    state.opt_spawn_tasks = true;
    EXPECT_TRUE(Steps().spawn_tasks());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ReadFileBytes(medium.Path("marks.txt")), "once\n");
}

} // namespace
