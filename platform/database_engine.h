#pragma once
// The database engine as far as the installer uses it: start it, add an alias (a name for a
// database directory), shut it down. The engine's directory is named by the key DLLPATH of
// section [IDAPI] of WIN.INI in the user's configuration directory; its aliases are kept in
// the INI-format file aliases.ini there, one section per alias.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The engine's start-up record: zero-terminated texts in fields of fixed size.
struct EngineStartRecord {
    char directory[82] = {};          // working directory
    char configurationFile[82] = {};  // empty: the engine's default
    std::int16_t flag = 0;
    char language[32] = {};
    char clientName[32] = {};
};

// Copies text into a field, cut to leave room for the terminating zero.
template <std::size_t N> void SetRecordText(char (&field)[N], std::string_view text)
{
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    text.copy(field, length);
    field[length] = '\0';
}

inline constexpr std::int16_t kEngineOk = 0;
inline constexpr std::int16_t kEngineNotInstalled = 1;  // no engine directory configured or found
inline constexpr std::int16_t kEngineNotStarted = 2;
inline constexpr std::int16_t kEngineInvalidAlias = 3;   // empty name or unusable parameters
inline constexpr std::int16_t kEngineCannotWrite = 4;
inline constexpr std::int16_t kEngineAliasExists = 10009;

class DatabaseEngine {
public:
    std::int16_t Start(const EngineStartRecord& record);
    // Parameters as "NAME:value" items separated by ";"; an empty type is the standard one.
    // The alias is kept in the engine's configuration at once; a later item of a name
    // replaces an earlier one. A name or parameter that the configuration could not give back
    // as written (blanks at its ends, a line break, a quoted value) is refused.
    std::int16_t AddAlias(std::string_view name, std::string_view type, std::string_view parameters);
    std::int16_t Stop();

private:
    std::optional<std::string> directory_;  // set while the engine runs
};

// The engine's directory as WIN.INI names it, when that directory exists.
std::optional<std::string> DatabaseEngineDirectory();
