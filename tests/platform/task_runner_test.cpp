/*
 * Checks how a command line is split into words and how programs are started from it, using real
 * scripts and processes. WinExec gives a result code and, on success, a process id, which
 * TaskRunning then polls until the process has ended. The fixture supplies a temporary directory
 * that serves both as the place to find programs and as their working directory.
 */
#include "platform/task_runner.h"
#include "support/file_contents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, words_split_as_a_shell_splits_plain_words)
{
    // Nothing is expanded, so $HOME, *.txt and ;rm stay plain words. Inside double quotes a
    // backslash escapes a quote but is kept before n. A pair of empty quotes makes one empty word,
    // while an empty line makes none.
    const std::pair<const char*, Words> cases[] = {
        {"NOTEPAD.EXE README.TXT", {"NOTEPAD.EXE", "README.TXT"}},
        {"  run\t a  ", {"run", "a"}},
        {"run 'two words' \"and more\"", {"run", "two words", "and more"}},
        {"run a\\ b", {"run", "a b"}},
        {"run \"say \\\"hi\\\" \\n\"", {"run", "say \"hi\" \\n"}},
        {"run '$HOME' *.txt ;rm", {"run", "$HOME", "*.txt", ";rm"}},
        {"run pre'fix'\"ed\"", {"run", "prefixed"}},
        {"run ''", {"run", ""}},
        {"", {}},
    };
    for (const auto& [line, words] : cases) {
        const auto split = SplitCommandLine(line);
        ASSERT_TRUE(split.has_value()) << line;
        EXPECT_EQ(*split, words) << line;
    }
    for (const char* broken : {"run 'open", "run \"open", "run trailing\\"})
        EXPECT_FALSE(SplitCommandLine(broken).has_value()) << broken;
}

class TaskRunnerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Initialised from dir, which must therefore be declared above it.
    std::string directory = dir.path().toStdString();

    void WriteScript(const std::string& name, const std::string& body)
    {
        const std::string path = directory + "/" + name;
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before it is started.
        std::ofstream(path) << "#!/bin/sh\n" << body;
        QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::string Read(const std::string& name) { return ReadFileBytes(directory + "/" + name); }
    void WaitFor(pid_t process)
    {
        while (TaskRunning(process)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST_F(TaskRunnerTest, program_in_the_directory_runs_there_with_its_arguments_unexpanded)
{
    // The bar after each argument makes the word borders visible in the output, and pwd records
    // where the script ran.
    WriteScript("record.sh", "printf '%s|' \"$@\" >> out.txt\npwd >> out.txt\n");
    const auto task = WinExec("record.sh 'a b' $HOME *", directory);
    ASSERT_EQ(task.result, kTaskStarted);
    WaitFor(task.process);
    EXPECT_EQ(Read("out.txt"), "a b|$HOME|*|" + QDir(dir.path()).canonicalPath().toStdString() + "\n");
}

TEST_F(TaskRunnerTest, program_on_the_path_runs_and_is_reaped_when_it_ends)
{
    const auto task = WinExec("sleep 0.2", directory);
    ASSERT_EQ(task.result, kTaskStarted);
    EXPECT_TRUE(TaskRunning(task.process));
    WaitFor(task.process);
    EXPECT_FALSE(TaskRunning(task.process));
}

TEST_F(TaskRunnerTest, programs_that_cannot_start_give_codes_below_32)
{
    std::ofstream(directory + "/DATA.TXT") << "not a program";
    // With the execute bit set, the start can fail only because of the content, which is what
    // kTaskInvalidProgram reports.
    QFile::setPermissions(QString::fromStdString(directory + "/DATA.TXT"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::pair<const char*, int> cases[] = {
        {"NOSUCHPROGRAM.EXE", kTaskFileNotFound},
        {"/nonexistent/dir/program", kTaskFileNotFound},
        {"", kTaskFileNotFound},
        {"run 'unclosed", kTaskFileNotFound},
        {"./DATA.TXT", kTaskInvalidProgram},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(WinExec(line, directory).result, code) << line;
}

} // namespace
