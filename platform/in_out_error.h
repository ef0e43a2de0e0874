#pragma once
// The class library's input/output error: raised when a text file cannot be opened, with the
// short message the user sees ("File not found", "Path not found", "Access denied").
#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why fileName cannot be opened for reading, in the class library's words.
std::string InOutErrorText(const std::string& fileName);
