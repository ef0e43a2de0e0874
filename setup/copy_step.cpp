// The copy step: every file of the list from the setup medium into the target directory,
// expanded when it is compressed, asking for the next disk when a file is missing.
#include "install_steps.h"

#include "install_paths.h"
#include "platform/file_names.h"
#include "platform/lz_expand.h"
#include "platform/message_box.h"
#include "platform/pascal_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void ShowCopyFailure()
{
    MessageBox("An error occurred while copying. Click CANCEL to continue.", "Information",
               MB_CANCELONLY | MB_ICONINFORMATION);
}

std::string FileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file of the medium, its name matched without regard to case as a DOS disk needs.
std::string OnMedium(const std::string& path) { return ResolveExistingFile(path).value_or(path); }

bool IsFile(const std::string& path) { return ResolveExistingFile(path).has_value(); }

// The name the file gets in the target directory; the entry itself when the expanded name
// cannot be read.
std::string ExpandedFileName(const std::string& sourcePath, const std::string& entry)
{
    const auto expanded = GetExpandedName(sourcePath);
    return expanded ? FileNameOf(*expanded) : entry;
}

// A new file gets the permissions of its source, so programs stay runnable.
mode_t PermissionsOf(int fd)
{
    struct stat status {};
    return fd >= 0 && ::fstat(fd, &status) == 0 ? (status.st_mode & 0777) : 0644;
}

// True when both paths name one existing file, as when the destination is the medium's own
// directory: emptying the target would then empty the source.
bool IsSameFile(const std::string& sourcePath, const std::string& targetPath)
{
    struct stat source {}, target {};
    return ::stat(sourcePath.c_str(), &source) == 0 && ::stat(targetPath.c_str(), &target) == 0 &&
           source.st_dev == target.st_dev && source.st_ino == target.st_ino;
}

} // namespace

DiskOutcome InstallSteps::find_disk_file(const std::string& path)
{
    const std::string onMedium = medium_file_path(target_.medium_dir, path);
    if (!IsFile(onMedium)) {
        ++state_.current_disk;
        for (;;) {
            const int answer = MessageBox("File " + path + " not found. Insert disk " +
                                              IntToStr(state_.current_disk) +
                                              " and click OK. Click CANCEL to quit setup",
                                          "Information", MB_OKCANCELIGNORE | MB_ICONINFORMATION);
            if (answer == IDIGNORE) {
                --state_.current_disk;
                return DiskOutcome::skip;
            }
            if (answer != IDOK) return DiskOutcome::cancel;
            if (IsFile(onMedium)) break;
        }
    }
    ShowDiskCaption();
    return DiskOutcome::go_on;
}

bool InstallSteps::copy_one_file(const std::string& sourcePath, const std::string& targetPath)
{
    if (IsSameFile(sourcePath, targetPath)) return true;  // already in place
    const int source = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    const int target = ::open(targetPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PermissionsOf(source));
    const bool copied = CopyLZFile(source, target) >= 0;
    if (!copied) ShowCopyFailure();
    if (source >= 0) ::close(source);
    if (target >= 0 && ::close(target) != 0 && copied) {
        ShowCopyFailure();
        return false;
    }
    return copied;
}

// One entry of the file list; true when it was copied or skipped, false when the step ends
// (a refused name, a cancelled prompt, a failed copy, the install abandoned).
bool InstallSteps::CopyEntry(std::size_t index, const std::string& targetDirectory)
{
    const std::string& entry = state_.file_list[index];
    if (entry.empty()) return true;
    show_progress("Copying: " + entry, static_cast<int>(index));
    // Names come from the medium: none may reach outside the target directory.
    if (!IsBareFileName(entry)) {
        ShowCopyFailure();
        return false;
    }
    const std::string sourcePath = target_.medium_dir + "/" + entry;
    const DiskOutcome outcome = find_disk_file(sourcePath);
    if (outcome == DiskOutcome::cancel) return false;
    if (outcome == DiskOutcome::skip) return true;
    const std::string source = OnMedium(sourcePath);
    const std::string name = ExpandedFileName(source, entry);
    if (!IsBareFileName(name)) {
        ShowCopyFailure();
        return false;
    }
    if (repaint_main) repaint_main();
    return copy_one_file(source, targetDirectory + name) && !state_.cancel_install;
}

bool InstallSteps::copy_files()
{
    const std::string targetDirectory = target_directory(target_.destination);
    if (LZStart() <= 0) {
        MessageBox("An error occured allocating resources for the copy.", "Warning",
                   MB_CANCELONLY | MB_ICONEXCLAMATION);
        return false;
    }
    bool copied = true;
    for (std::size_t index = 0; index < state_.file_list.Count() && copied; ++index)
        copied = CopyEntry(index, targetDirectory);
    LZDone();
    return copied;
}
