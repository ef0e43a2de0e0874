#pragma once
// What setup.lst and ini.dat describe: the installation lists and switches that the
// installer's steps work from, filled once by load_setup_list.
#include "platform/string_list.h"

#include <cstdint>
#include <string>
#include <vector>

// One section of an INI file to write: its name as stored, brackets included ("[Setup]"),
// and its entry texts ("key=value") as stored, macros unexpanded, in file order.
struct IniSection {
    std::string name;
    std::vector<std::string> entries;
};

// One INI file to write: its name as stored, macros unexpanded, and its sections in file order.
struct IniFileEntry {
    std::string name;
    std::vector<IniSection> sections;
};

// The INI tree of ini.dat; nothing is sorted, merged or tested for duplicates.
using IniList = std::vector<IniFileEntry>;

// The state that the installer's description readers, dialogs and steps share for one run.
// Every list keeps the order of the file. A section that is absent or empty gives one empty
// entry in its list (the steps skip empty entries).
struct SetupState {
    TStringList file_list;   // source file names: the key names of [Filelist]
    TStringList pm_list;     // "file=title" from [PMMappings]; an empty title makes no item
    TStringList task_list;   // command lines: the values of [Tasks]
    TStringList extra_list;  // file paths: the values of [ExtraFiles]; only the first is used
    TStringList alias_list;  // "name,directory," from [Aliases]; only the first is used
    IniList ini_list;        // from ini.dat

    bool opt_insert_alias = false;  // [Options] InsertAlias=True
    bool opt_spawn_tasks = false;   // [Options] SpawnTasks=True
    bool opt_ini_files = false;     // [Options] IniFiles=True

    std::int16_t current_disk = 1;  // number of the setup disk expected in the drive
    bool cancel_install = false;    // the user asked to abandon the installation
};
