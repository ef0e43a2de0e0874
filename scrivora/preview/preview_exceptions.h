#pragma once
// Faults of the preview engine, carrying only their message: PrintException for a page event
// that is not assigned, PreviewException for a font fault of the drawing surface.
#include <stdexcept>

class PrintException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreviewException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
