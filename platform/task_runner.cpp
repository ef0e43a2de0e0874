/*
 * Splits a command line into words, starts the program with posix_spawnp in a given directory and
 * reports failures as WinExec-style codes. WinExec returns without waiting for the program. The
 * process id it gives is meant for TaskRunning, which polls the child and also collects it once it
 * has ended, so a caller should keep polling until that returns false.
 */
#include "task_runner.h"

#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

int FailureOf(int error)
{
    switch (error) {
    case ENOENT: return kTaskFileNotFound;
    case ENOTDIR: return kTaskPathNotFound;
    case ENOMEM:
    case EAGAIN: return kTaskOutOfMemory;
    default: return kTaskInvalidProgram;  // not executable, not a program, refused
    }
}

bool IsExecutableFile(const std::string& path)
{
    struct stat status {};
    // The regular-file test is needed because a directory can pass the X_OK check too.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program to start, as the child sees it once it is in directory: a name without a
// directory is taken from there when it is an executable file there, otherwise it is left to
// the search along PATH.
std::string ProgramPath(const std::string& program, const std::string& directory)
{
    if (program.find('/') != std::string::npos) return program;
    // The "./" stops posix_spawnp from searching PATH; it is resolved in the child, which is
    // already in directory by then.
    return IsExecutableFile(directory + "/" + program) ? "./" + program : program;
}

} // namespace

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that '' or "" still yields an empty argument.
    bool inWord = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (++i == commandLine.size()) return std::nullopt;
            word += commandLine[i];
        } else if (c == '\'') {
            const auto close = commandLine.find('\'', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            // Everything up to the closing quote is taken as it stands, backslashes included.
            word += commandLine.substr(i + 1, close - i - 1);
            i = close;
        } else if (c == '"') {
            for (++i;; ++i) {
                // Checked before each character, so running out of text before the closing quote
                // rejects the whole line.
                if (i >= commandLine.size()) return std::nullopt;
                if (commandLine[i] == '"') break;
                // Inside double quotes a backslash keeps only these characters literal.
                if (commandLine[i] == '\\' && i + 1 < commandLine.size() &&
                    std::string_view("\"\\$`").find(commandLine[i + 1]) != std::string_view::npos)
                    ++i;
                word += commandLine[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

StartedTask WinExec(std::string_view commandLine, const std::string& directory)
{
    const auto words = SplitCommandLine(commandLine);
    // An unbalanced line and a blank one are both reported as a file not found.
    if (!words || words->empty()) return {kTaskFileNotFound, 0};
    const std::string program = ProgramPath(words->front(), directory);
    std::vector<char*> argv;
    // The pointers refer into words, which must stay alive and unchanged until the spawn call
    // returns.
    for (const auto& word : *words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The directory changes in the child only; this process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return {FailureOf(error), 0};
    return {kTaskStarted, process};
}

bool TaskRunning(pid_t process)
{
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(process, &status, WNOHANG);
    } while (waited < 0 && errno == EINTR);
    // Zero means the child is still running. Its id means it was reaped just now, and an error,
    // such as no such child, also counts as not running.
    return waited == 0;
}
