#pragma once
// Readers of the installation description on the setup medium: setup.lst (settings-file
// format) and ini.dat (binary). The medium is a directory: the one current when setup starts.
#include "platform/exception.h"
#include "setup_lists.h"

#include <string>
#include <string_view>

// The class library's error for a file that cannot be opened: "Cannot open file <path>".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

inline constexpr std::size_t kSetupValueLength = 128;       // a value buffer of 129 bytes
inline constexpr std::size_t kSetupKeyNamesBuffer = 12'801;  // all key names of a section

// Path of setup.lst / ini.dat on the medium, the name found without regard to case.
std::string setup_list_path(const std::string& mediumDir);
std::string ini_dat_path(const std::string& mediumDir);

// A value of setup.lst, cut to 128 characters; the default (also cut) when the file, the
// section or the key is missing. Every call reads the file again.
std::string read_setup_value(const std::string& mediumDir, std::string_view section,
                             std::string_view key, std::string_view defaultValue);

// True only for the exact text "True".
bool is_true(std::string_view text);

// The INI tree that ini.dat bytes describe. A shortened file yields the texts read in full
// before the cut, and nothing after it.
IniList parse_ini_dat(std::string_view bytes);

// Fills state.ini_list from ini.dat when opt_ini_files is on; otherwise the file is not
// opened. Throws EFOpenError when it cannot be read.
void read_ini_dat(const std::string& mediumDir, SetupState& state);

// False, with nothing read, when setup.lst is missing; otherwise fills the switches and every
// list, clears cancel_install, sets current_disk to 1 and returns true. Throws EFOpenError
// from read_ini_dat.
bool load_setup_list(const std::string& mediumDir, SetupState& state);
