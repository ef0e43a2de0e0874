/*
 * Reads and changes an INI file while keeping the text of the lines it does not touch, comments
 * included. Load splits the file into lines_, and IndexLines maps lower-case section and key names
 * to line numbers. The maps hold positions only, so they must be rebuilt after every change to
 * lines_. WriteString edits lines_, rebuilds the maps and saves at once; if saving fails it
 * restores the earlier lines. Save writes a complete temporary file and renames it over the old
 * one.
 */
#include "ini_file.h"

#include "pascal_text.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The result is a view into text and is valid only as long as that is.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits at the first equals sign, so "a=b=c" gives "b=c". One pair of quotes is removed after
// trimming, which lets a quoted value keep blanks at its ends.
std::string_view ValueOf(std::string_view line)
{
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// A file or directory without any write permission is read-only, as the read-only attribute
// of Windows, even for a user whom the system would let write anyway.
bool IsWritable(const std::string& path, const struct stat& status)
{
    return (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

std::string ResolvedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    // realpath fails for a file that does not exist yet; the path is then used as given.
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// "app.ini" gives ".", "/app.ini" gives "/" and "/etc/app.ini" gives "/etc".
std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) { Load(); }

// Classifies a line but keeps its text for writing back. "[ Main ] ; note" is the section "Main".
// A comment, a line without an equals sign and a "[" that is never closed are neither section nor
// key.
TIniFile::Line TIniFile::ParseLine(std::string text, std::string end)
{
    Line line;
    line.end = std::move(end);
    const std::string_view trimmed = Trim(text);
    if (trimmed.size() >= 2 && trimmed.front() == '[') {
        const auto close = trimmed.find(']');
        if (close != std::string_view::npos) {
            line.isSection = true;
            line.name = std::string(Trim(trimmed.substr(1, close - 1)));
        }
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        const auto equals = trimmed.find('=');
        if (equals != std::string_view::npos) {
            line.isKey = true;
            line.name = std::string(Trim(trimmed.substr(0, equals)));
        }
    }
    // Moved only now, because trimmed is a view into text and the name had to be copied out of it
    // first.
    line.text = std::move(text);
    return line;
}

void TIniFile::Load()
{
    // Binary mode keeps the carriage returns, so each line can be written back with its own end.
    std::ifstream in(fileName_, std::ios::binary);
    // A file that cannot be opened reads as one without lines.
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();
    const auto firstNewline = content.find('\n');
    // The first line decides the end given to new lines: a bare line feed there selects "\n",
    // otherwise lineEnd_ keeps its initial value.
    if (firstNewline != std::string::npos && (firstNewline == 0 || content[firstNewline - 1] != '\r'))
        lineEnd_ = "\n";
    // A line ends at a line feed; one carriage return before it belongs to the line end.
    std::size_t start = 0;
    while (start < content.size()) {
        const auto feed = content.find('\n', start);
        const std::size_t next = feed == std::string::npos ? content.size() : feed + 1;
        std::size_t textEnd = feed == std::string::npos ? content.size() : feed;
        // "a=1\r\n" is split into the text "a=1" and the end "\r\n".
        if (textEnd > start && content[textEnd - 1] == '\r') --textEnd;
        lines_.push_back(ParseLine(content.substr(start, textEnd - start), content.substr(textEnd, next - textEnd)));
        start = next;
    }
    IndexLines();
}

TIniFile::Line TIniFile::NewLine(std::string text) const { return ParseLine(std::move(text), lineEnd_); }

// The file's last line may lack a line feed; once lines follow it, it needs one.
std::string_view TIniFile::EndWritten(std::size_t line) const
{
    const std::string& end = lines_[line].end;
    if (line + 1 == lines_.size() || end.ends_with('\n')) return end;
    // An end without a line feed is either empty or a lone carriage return, which is completed to
    // "\r\n".
    return end.empty() ? std::string_view(lineEnd_) : std::string_view("\r\n");
}

void TIniFile::IndexLines()
{
    sectionLines_.clear();
    keyLines_.clear();
    std::optional<std::string> section;  // the section being read, while it is the first of its name
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.isSection) {
            section = LowerCase(line.name);
            // emplace refuses a second section of the same name, and the reset then keeps its keys
            // out of the index. Lookups therefore see only the first such section.
            if (!sectionLines_.emplace(*section, i).second) section.reset();
        } else if (line.isKey && section) {
            // For a repeated key the first line stays in the index, the same one WriteString
            // replaces. Keys above the first section are not indexed.
            keyLines_.emplace(std::pair(*section, LowerCase(line.name)), i);
        }
    }
}

std::optional<std::size_t> TIniFile::FindSection(std::string_view section) const
{
    const auto found = sectionLines_.find(LowerCase(section));
    if (found == sectionLines_.end()) return std::nullopt;
    return found->second;
}

// One past the section's last line, trailing blank lines and comments included; for the last
// section this is the number of lines.
std::size_t TIniFile::SectionEnd(std::size_t sectionLine) const
{
    std::size_t end = sectionLine + 1;
    while (end < lines_.size() && !lines_[end].isSection) ++end;
    return end;
}

std::optional<std::string> TIniFile::Value(std::string_view section, std::string_view key) const
{
    const auto found = keyLines_.find(std::pair(LowerCase(section), LowerCase(key)));
    if (found == keyLines_.end()) return std::nullopt;
    return std::string(ValueOf(lines_[found->second].text));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const
{
    return Value(section, key).value_or(std::string(defaultValue));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const
{
    // A value that does not parse as a number gives the default too.
    return ParsePrefixedInteger(ReadString(section, key, "")).value_or(defaultValue);
}

// Lists the keys in file order as they are spelled there, repeated ones included, from the first
// section of that name.
std::vector<std::string> TIniFile::ReadSectionKeys(std::string_view section) const
{
    std::vector<std::string> keys;
    const auto start = FindSection(section);
    if (!start) return keys;
    const std::size_t end = SectionEnd(*start);
    for (std::size_t i = *start + 1; i < end; ++i)
        if (lines_[i].isKey) keys.push_back(lines_[i].name);
    return keys;
}

std::vector<std::string> TIniFile::ReadSections() const
{
    std::vector<std::string> sections;
    for (const auto& line : lines_)
        if (line.isSection) sections.push_back(line.name);
    return sections;
}

bool TIniFile::SectionExists(std::string_view section) const { return FindSection(section).has_value(); }

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break would end the line early: the rest of the text, and for a key in the middle
    // of its section every key after it, would be read as part of whatever the rest looks like.
    const auto hasLineBreak = [](std::string_view text) { return text.find_first_of("\r\n") != text.npos; };
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw EIniFileException("Unable to write to " + fileName_);
    // Kept so that a failed save can be undone in memory.
    auto before = lines_;
    const std::string keyText = std::string(key) + "=" + std::string(value);
    auto start = FindSection(section);
    if (!start) {
        // A new section is set off by a blank line unless the file is empty or already ends with
        // one.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(NewLine(""));
        lines_.push_back(NewLine("[" + std::string(section) + "]"));
        lines_.push_back(NewLine(keyText));
    } else {
        const std::size_t end = SectionEnd(*start);
        std::size_t insertAt = *start + 1;
        bool replaced = false;
        for (std::size_t i = *start + 1; i < end; ++i) {
            if (lines_[i].isKey && SameText(lines_[i].name, key)) {
                // The key keeps the file's spelling and the line its end, but blanks around the
                // equals sign go: "Size = 10" becomes "Size=12".
                lines_[i] = ParseLine(lines_[i].name + "=" + std::string(value), lines_[i].end);
                replaced = true;
                break;
            }
            // A new key goes after the last line with text, ahead of the blank lines before the
            // next section. With "[A]", "x=1", a blank line and "[B]", insertAt ends as 2.
            if (!Trim(lines_[i].text).empty()) insertAt = i + 1;
        }
        if (!replaced)
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), NewLine(keyText));
    }
    // An inserted line shifts the numbers of all lines after it.
    IndexLines();
    try {
        Save();
    } catch (...) {
        // Without this, later reads would return a value that the file does not hold.
        lines_ = std::move(before);
        IndexLines();
        throw;
    }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, IntToStr(value));
}

void TIniFile::Save() const
{
    const EIniFileException failure("Unable to write to " + fileName_);
    // A settings file that is a symbolic link stays one: the file it names is replaced.
    const std::string target = ResolvedPath(fileName_);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !IsWritable(target, existing)) throw failure;
    const std::string directory = DirectoryOf(target);
    struct stat directoryStatus {};
    // The directory must be writable as well, because the temporary file is created in it and
    // renamed there.
    if (::stat(directory.c_str(), &directoryStatus) != 0 || !IsWritable(directory, directoryStatus))
        throw failure;

    // Beside the target, so the rename stays within one file system and replaces the file in a
    // single step. Until then the old file is whole.
    const std::string temporary = target + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw failure;
        for (std::size_t i = 0; i < lines_.size(); ++i) out << lines_[i].text << EndWritten(i);
        // Flushed before the test, so that an error in writing buffered text, such as a full disk,
        // is noticed while the old file still stands.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            throw failure;
        }
    }
    // The new file would otherwise have the default permissions instead of those of the file it
    // replaces.
    if (exists) ::chmod(temporary.c_str(), existing.st_mode & 07777);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw failure;
    }
}
