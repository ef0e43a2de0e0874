#pragma once
// Whole files as bytes, for tests that compare what the program wrote.
#include <string>

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
