#pragma once
// What the fuzz targets share: the input written as a file in a directory of the fuzzing
// process's own, and a check that ends the run when a reader breaks what it promises, so
// that libFuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

inline std::string_view InputBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Made at the first call, removed when the process ends normally. The name is never
// destroyed: the exit handler that removes the directory runs after static destructors.
inline const std::string& FuzzDirectory()
{
    static const std::string* const directory = [] {
        char pattern[] = "/tmp/scrivora-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        std::atexit([] { std::filesystem::remove_all(FuzzDirectory()); });
        return new std::string(pattern);
    }();
    return *directory;
}

inline std::string FuzzPath(std::string_view name) { return FuzzDirectory() + "/" + std::string(name); }

inline std::string WriteFuzzFile(std::string_view name, std::string_view bytes)
{
    const std::string path = FuzzPath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::string ReadFuzzFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Require(bool holds, const char* promise)
{
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
