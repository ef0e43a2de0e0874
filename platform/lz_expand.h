#pragma once
// The LZ expansion library of the old setup disks: files made by the COMPRESS tool ("SZDD"
// files, usually named with "_" as the last character, the replaced character kept in the
// header) are expanded, any other file is copied unchanged. Files are POSIX descriptors.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int LZERROR_BADINHANDLE = -1;
inline constexpr int LZERROR_BADOUTHANDLE = -2;
inline constexpr int LZERROR_READ = -3;
inline constexpr int LZERROR_WRITE = -4;
inline constexpr int LZERROR_GLOBALLOC = -5;

// Prepares the expansion buffers for a run of CopyLZFile calls; positive on success.
int LZStart();
// Releases what LZStart prepared.
void LZDone();

// The name the file has once expanded: for a compressed file the "_" at the end of its name
// is replaced by the character its header keeps (dropped when the header keeps none); any
// other name comes back unchanged. Nothing when the file cannot be read.
std::optional<std::string> GetExpandedName(std::string_view sourcePath);

// Copies source to target from the start of source, expanding it when it is compressed.
// Returns the number of bytes written, or a negative LZERROR_* code. Needs LZStart.
std::int64_t CopyLZFile(int sourceHandle, int targetHandle);
