#pragma once
// The one-level make-directory of DOS: the parent must exist; the result is a DOS code.
#include <cstdint>
#include <string>

enum DosResultCode : std::int16_t {
    kDosSuccess = 0,
    kDosPathNotFound = 3,     // the parent is missing or is no directory
    kDosDirectoryExists = 5,  // the directory is there already
    kDosWriteProtected = 19,  // read-only file system
    kDosFileExists = 80,      // a file, not a directory, has that name
    kDosCannotMake = 82,      // refused for any other reason (permission, space)
};

std::int16_t MakeDirectory(const std::string& path);
