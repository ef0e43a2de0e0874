#pragma once
// The class library's plain Exception: an error that carries only its message.
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
