/*
 * Loads a whole file into memory when the reader is constructed, then hands out lines by moving a
 * position through it.
 */
#include "text_file.h"

#include <fstream>
#include <iterator>

TextFileReader::TextFileReader(const std::string& fileName, std::size_t maxLength)
    : maxLength_(maxLength)
{
    // Binary mode keeps the line ends as they are in the file, for ReadLine to interpret.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return;
    open_ = true;
    content_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto endOfText = content_.find('\x1A');
    if (endOfText != std::string::npos) content_.resize(endOfText);
}

std::string TextFileReader::ReadLine()
{
    if (Eof()) return {};
    auto end = content_.find_first_of("\r\n", position_);
    if (end == std::string::npos) end = content_.size();
    // Only the returned copy is cut to maxLength_; position_ still moves past the whole line, so
    // the excess does not turn up as another line.
    std::string line = content_.substr(position_, std::min(end - position_, maxLength_));
    // May go one past the end when the last line has no line end, which Eof() allows for. "a\n"
    // gives one line, and "a\n\n" gives "a" and an empty line.
    position_ = end + 1;
    if (end < content_.size() && content_[end] == '\r' && position_ < content_.size() &&
        content_[position_] == '\n')
        ++position_;
    return line;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& fileName, std::size_t maxLength)
{
    TextFileReader reader(fileName, maxLength);
    if (!reader.IsOpen()) return std::nullopt;
    std::vector<std::string> lines;
    while (!reader.Eof()) lines.push_back(reader.ReadLine());
    return lines;
}
