#include "make_directory.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool IsDirectory(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::int16_t MakeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) == 0) return kDosSuccess;
    switch (errno) {
    // Only a real directory counts as existing; a file of that name is no place to install to.
    case EEXIST: return IsDirectory(path) ? kDosDirectoryExists : kDosFileExists;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return kDosPathNotFound;
    case EROFS: return kDosWriteProtected;
    default: return kDosCannotMake;
    }
}
