#include "setup_list_reader.h"

#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/pascal_text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

std::string ProfileValue(const TIniFile& file, std::string_view section, std::string_view key,
                         std::string_view defaultValue)
{
    return CutText(file.ReadString(section, key, defaultValue), kSetupValueLength);
}

// The key names of a section as the platform writes them into the 12,801-byte buffer: each
// ended by a zero byte, one more zero byte after the last. A name that does not fit whole is
// lost with every name after it.
std::string KeyNamesBuffer(const TIniFile& file, std::string_view section)
{
    std::string buffer;
    for (const std::string& key : file.ReadSectionKeys(section)) {
        if (buffer.size() + key.size() + 2 > kSetupKeyNamesBuffer) break;
        (buffer += key) += '\0';
    }
    return buffer += '\0';
}

// The names read back from that buffer: the first is always taken, so an absent or empty
// section gives one empty name; reading stops where a name's zero byte is followed by
// another, which an empty name after the first also looks like.
TStringList SectionKeyNames(const TIniFile& file, std::string_view section)
{
    const std::string buffer = KeyNamesBuffer(file, section);
    TStringList names;
    for (std::size_t at = 0;;) {
        const std::size_t end = buffer.find('\0', at);
        names.Add(buffer.substr(at, end - at));
        at = end + 1;
        if (at >= buffer.size() || buffer[at] == '\0') return names;
    }
}

// The key names of a section, each replaced by its value.
TStringList SectionValues(const TIniFile& file, std::string_view section)
{
    TStringList list = SectionKeyNames(file, section);
    for (std::size_t i = 0; i < list.Count(); ++i)
        list.Put(i, ProfileValue(file, section, list[i], ""));
    return list;
}

void read_file_list(const TIniFile& file, SetupState& state)
{
    state.file_list = SectionKeyNames(file, "Filelist");
}

void read_pm_mappings(const TIniFile& file, SetupState& state)
{
    state.pm_list = SectionKeyNames(file, "PMMappings");
    for (std::size_t i = 0; i < state.pm_list.Count(); ++i) {
        const std::string key = state.pm_list[i];
        state.pm_list.Put(i, key + "=" + ProfileValue(file, "PMMappings", key, ""));
    }
}

void read_tasks(const TIniFile& file, SetupState& state)
{
    if (state.opt_spawn_tasks) state.task_list = SectionValues(file, "Tasks");
}

void read_extra_files(const TIniFile& file, SetupState& state)
{
    if (state.opt_spawn_tasks) state.extra_list = SectionValues(file, "ExtraFiles");
}

void read_aliases(const TIniFile& file, SetupState& state)
{
    if (state.opt_insert_alias) state.alias_list = SectionValues(file, "Aliases");
}

// Reads the fields of ini.dat and stops for good at the first one that the bytes left
// cannot hold.
class IniDatReader {
public:
    explicit IniDatReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<unsigned> Count()
    {
        if (position_ >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[position_++]);
    }

    std::optional<std::string> Text()
    {
        const auto length = Count();
        if (!length || *length > bytes_.size() - position_) {
            position_ = bytes_.size();
            return std::nullopt;
        }
        std::string text(bytes_.substr(position_, *length));
        position_ += *length;
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

bool ReadSection(IniDatReader& reader, std::vector<IniSection>& sect_list)
{
    auto name = reader.Text();
    if (!name) return false;
    IniSection& section = sect_list.emplace_back(IniSection{std::move(*name), {}});
    const auto entryCount = reader.Count();
    if (!entryCount) return false;
    for (unsigned e = 0; e < *entryCount; ++e) {
        auto entry = reader.Text();
        if (!entry) return false;
        section.entries.push_back(std::move(*entry));
    }
    return true;
}

bool ReadFileRecord(IniDatReader& reader, IniList& ini_list)
{
    auto name = reader.Text();
    if (!name) return false;
    std::vector<IniSection>& sect_list = ini_list.emplace_back(IniFileEntry{std::move(*name), {}}).sections;
    const auto sectionCount = reader.Count();
    if (!sectionCount) return false;
    for (unsigned s = 0; s < *sectionCount; ++s)
        if (!ReadSection(reader, sect_list)) return false;
    return true;
}

// A name on a DOS disk copied to Linux may be in capitals: found without regard to case.
std::string MediumFile(const std::string& mediumDir, const std::string& name)
{
    const std::string path = mediumDir + "/" + name;
    return ResolveExistingFile(path).value_or(path);
}

bool IsFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string setup_list_path(const std::string& mediumDir) { return MediumFile(mediumDir, "setup.lst"); }

std::string ini_dat_path(const std::string& mediumDir) { return MediumFile(mediumDir, "ini.dat"); }

std::string read_setup_value(const std::string& mediumDir, std::string_view section,
                             std::string_view key, std::string_view defaultValue)
{
    return ProfileValue(TIniFile(setup_list_path(mediumDir)), section, key, defaultValue);
}

bool is_true(std::string_view text) { return text == "True"; }

IniList parse_ini_dat(std::string_view bytes)
{
    IniList ini_list;
    IniDatReader reader(bytes);
    const auto fileCount = reader.Count();
    for (unsigned f = 0; fileCount && f < *fileCount; ++f)
        if (!ReadFileRecord(reader, ini_list)) break;
    return ini_list;
}

void read_ini_dat(const std::string& mediumDir, SetupState& state)
{
    if (!state.opt_ini_files) return;
    state.ini_list.clear();
    const std::string path = ini_dat_path(mediumDir);
    std::ifstream in(path, std::ios::binary);
    if (!in || !IsFile(path)) throw EFOpenError("Cannot open file " + path);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw EFOpenError("Cannot open file " + path);
    state.ini_list = parse_ini_dat(bytes);
}

bool load_setup_list(const std::string& mediumDir, SetupState& state)
{
    const std::string path = setup_list_path(mediumDir);
    if (!IsFile(path)) return false;
    const TIniFile file(path);
    state.opt_insert_alias = is_true(ProfileValue(file, "Options", "InsertAlias", "False"));
    state.opt_spawn_tasks = is_true(ProfileValue(file, "Options", "SpawnTasks", "False"));
    state.opt_ini_files = is_true(ProfileValue(file, "Options", "IniFiles", "False"));
    read_file_list(file, state);
    read_pm_mappings(file, state);
    read_tasks(file, state);
    read_extra_files(file, state);
    read_aliases(file, state);
    read_ini_dat(mediumDir, state);
    state.cancel_install = false;
    state.current_disk = 1;
    return true;
}
