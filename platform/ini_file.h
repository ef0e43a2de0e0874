#pragma once
// Private-profile (INI) files with the Windows rules: sections and keys found without regard
// to case, values trimmed, a write changes only its key's line and keeps every other line
// byte for byte (line ends included), a new section goes to the end of the file and a new
// key to the end of its section.
// Every write reaches the disk at once, through a new file renamed into place.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
public:
    // Reads the file if it exists; a missing or unreadable file reads as empty.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal, "0x" or "$" hexadecimal; the default for a missing, empty or invalid value.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    // Key names of a section in file order; empty when the section is missing.
    std::vector<std::string> ReadSectionKeys(std::string_view section) const;
    std::vector<std::string> ReadSections() const;
    bool SectionExists(std::string_view section) const;

    // Throws EIniFileException "Unable to write to <file>" when the file cannot be written or
    // a text holds a line break; the file on disk is then unchanged.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

private:
    struct Line {
        std::string text;
        std::string end;  // the bytes that ended it in the file: CR LF, LF, or none at the end
        bool isSection = false;
        std::string name;  // section name, or key name of a key line
        bool isKey = false;
    };
    std::vector<Line> lines_;
    std::string fileName_;
    std::string lineEnd_ = "\r\n";  // of new lines: the end of the file's first line
    // Line of the first section of each name, and of the first key of each name in it, by
    // their lower-case names: a lookup costs the same however many lines the file holds.
    std::map<std::string, std::size_t> sectionLines_;
    std::map<std::pair<std::string, std::string>, std::size_t> keyLines_;

    void Load();
    void IndexLines();
    void Save() const;
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t sectionLine) const;
    Line NewLine(std::string text) const;
    std::string_view EndWritten(std::size_t line) const;
    static Line ParseLine(std::string text, std::string end);
};
