#pragma once
// Starting a program from a command line, as WinExec did, without a shell: the line is split
// into words as a shell splits plain words (blanks separate; quotes and backslashes keep
// characters together; nothing is expanded). A program named without a directory is looked
// for first in the given directory, then along PATH.
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// The words of a command line; nothing when a quote is left open or a backslash ends it.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view commandLine);

// Results below 32 say why the program could not be started, in WinExec's numbering.
inline constexpr int kTaskOutOfMemory = 8;
inline constexpr int kTaskFileNotFound = 2;
inline constexpr int kTaskPathNotFound = 3;
inline constexpr int kTaskInvalidProgram = 11;
inline constexpr int kTaskStarted = 32;

struct StartedTask {
    int result = kTaskFileNotFound;  // kTaskStarted or a failure code below 32
    pid_t process = 0;               // the started process when result is kTaskStarted
};

// Starts the command line with directory as its working directory; a program path with a
// directory that is not absolute is taken from there too.
StartedTask WinExec(std::string_view commandLine, const std::string& directory);

// True while the process runs; once it has ended it is reaped and this reports false.
bool TaskRunning(pid_t process);
