// The settings file: a file is read, one key is written, and the file is read again. The
// input is the file; when it holds three zero bytes, the texts after the last three of them
// are the section, the key and the value written.
#include "fuzz_support.h"
#include "platform/ini_file.h"
#include "platform/pascal_text.h"

#include <map>
#include <vector>

namespace {

struct Write {
    std::string_view file, section = "Section", key = "Key", value = "Value";
};

Write WriteOfInput(std::string_view input)
{
    Write write{input};
    std::string_view* fields[] = {&write.value, &write.key, &write.section};
    std::string_view rest = input;
    for (std::string_view* field : fields) {
        const auto zero = rest.rfind('\0');
        if (zero == std::string_view::npos) return Write{input};
        *field = rest.substr(zero + 1);
        rest = rest.substr(0, zero);
    }
    write.file = rest;
    return write;
}

// Lines with the line feed that ends each; the last may have none.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto feed = text.find('\n');
        const std::size_t length = feed == std::string_view::npos ? text.size() : feed + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// A write changes one place: its key's line, or new lines at one point, the file's last line
// getting the line feed it lacked when new lines follow it.
void RequireOnePlaceChanged(std::string_view before, std::string_view after)
{
    const auto old = Lines(before), now = Lines(after);
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const std::size_t oldChanged = old.size() - prefix - suffix, newChanged = now.size() - prefix - suffix;
    Require(oldChanged <= 1, "a write changes at most one line of the file");
    if (oldChanged == 0) {
        Require(newChanged <= 3, "a write adds at most a blank line, a section line and its key line");
        return;
    }
    const std::string_view changed = old[prefix];
    const bool lastGotItsEnd = prefix + 1 == old.size() && !changed.ends_with('\n') && newChanged >= 2 &&
                               now[prefix].starts_with(changed) && !now[prefix].substr(changed.size()).empty() &&
                               now[prefix].substr(changed.size()).find_first_not_of("\r\n") == std::string_view::npos;
    Require(lastGotItsEnd ? newChanged <= 4 : newChanged == 1, "a write replaces one line or adds lines at one place");
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool HasBlankEnd(std::string_view text) { return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back())); }

// Texts that a settings file holds as they are: anything else is read back as another
// section, key or value (trimmed, unquoted, or a line of another kind).
bool HeldAsWritten(const Write& write)
{
    const bool quoted = write.value.size() >= 2 && write.value.front() == '"' && write.value.back() == '"';
    return !HasBlankEnd(write.section) && write.section.find(']') == std::string_view::npos &&
           !HasBlankEnd(write.key) && write.key.find('=') == std::string_view::npos &&
           !write.key.starts_with('[') && !write.key.starts_with(';') && !HasBlankEnd(write.value) && !quoted;
}

std::map<std::pair<std::string, std::string>, std::string> Values(const TIniFile& file)
{
    std::map<std::pair<std::string, std::string>, std::string> values;
    for (const auto& section : file.ReadSections())
        for (const auto& key : file.ReadSectionKeys(section))
            values.emplace(std::pair(LowerCase(section), LowerCase(key)), *file.Value(section, key));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Write write = WriteOfInput(InputBytes(data, size));
    const std::string path = WriteFuzzFile("SETTINGS.INI", write.file);
    TIniFile file(path);
    const auto before = Values(file);
    try {
        file.WriteString(write.section, write.key, write.value);
    } catch (const EIniFileException&) {
        Require(ReadFuzzFile(path) == write.file, "a refused write leaves the file as it was");
        return 0;
    }
    const std::string after = ReadFuzzFile(path);
    RequireOnePlaceChanged(write.file, after);
    if (!HeldAsWritten(write)) return 0;
    const TIniFile reread(path);
    Require(reread.Value(write.section, write.key) == std::string(write.value), "the written value reads back");
    const auto written = std::pair(LowerCase(write.section), LowerCase(write.key));
    for (const auto& [name, value] : before)
        if (name != written) Require(reread.Value(name.first, name.second) == value, "other keys keep their values");
    return 0;
}
