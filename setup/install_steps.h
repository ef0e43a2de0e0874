#pragma once
// The five installation steps, in the order the installer runs them: copy and expand the
// files disk by disk, make the program group, write the INI entries, register the database
// alias, run the follow-up tasks. They work from the lists of the description and the
// destination, report problems in message boxes and show their progress.
#include "progress_display.h"
#include "setup_lists.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

class TDdeClientConv;

// Where the installation comes from and goes to.
struct InstallTarget {
    std::string medium_dir;   // the setup medium: the directory current when setup started
    std::string destination;  // the destination directory the user chose
    std::string app_name;     // the application's name: the program group's name
};

enum class DiskOutcome { go_on, cancel, skip };

class InstallSteps {
public:
    InstallSteps(SetupState& state, InstallTarget target, ProgressDisplay& progress,
                 TDdeClientConv& conversation);

    // Repaints the main window before each file is copied; may stay empty.
    std::function<void()> repaint_main;

    // The gauge's maximum for these files: one step per file after the first, at least 1.
    int gauge_maximum() const;
    void show_progress(std::string_view action, int position);

    bool copy_files();
    // path: a file on the medium, as medium_file_path finds it; the prompt shows it as given.
    DiskOutcome find_disk_file(const std::string& path);
    bool copy_one_file(const std::string& sourcePath, const std::string& targetPath);

    void create_pm_group();
    bool add_pm_item(const std::string& title, const std::string& itemPath);

    // Throws EIniFileException when an INI file cannot be written.
    void update_ini_files();
    void write_ini_entry(const std::string& fileName, const std::string& sectionText,
                         const std::string& entryText);
    std::string expand_macros(std::string_view text) const;

    void insert_alias();
    void set_bde_alias(const std::string& aliasName, const std::string& aliasPath);

    bool spawn_tasks();
    bool task_running(pid_t process) const;

private:
    SetupState& state_;
    InstallTarget target_;
    ProgressDisplay& progress_;
    TDdeClientConv& conversation_;

    bool CopyEntry(std::size_t index, const std::string& targetDirectory);
    void ShowDiskCaption();
    void WaitWhileRunning(pid_t process) const;
};
