#pragma once
// Text files as the original program reads them: a carriage return ends a line and a line
// feed right after it is skipped, a lone line feed is an ordinary character, Ctrl+Z or the
// end of the file ends the text, and a line keeps its first maxLength characters.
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
