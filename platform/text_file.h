#pragma once
// Text files read line by line: CR LF, a lone CR and a lone LF each end a line, so sources
// written on Windows, on old Macs and on Linux read alike; Ctrl+Z or the end of the file ends
// the text, a NUL is an ordinary character, and a line keeps its first maxLength characters.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pascal_text.h"

class TextFileReader {
public:
    // Check IsOpen() afterwards; a file that cannot be opened reads as at its end.
    explicit TextFileReader(const std::string& fileName, std::size_t maxLength = kMaxText);
    bool IsOpen() const { return open_; }
    bool Eof() const { return position_ >= content_.size(); }
    std::string ReadLine();

private:
    std::string content_;  // up to the first Ctrl+Z
    std::size_t position_ = 0;
    std::size_t maxLength_;
    bool open_ = false;
};

// Every line of the file, or nothing when it cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& fileName,
                                                      std::size_t maxLength = kMaxText);
