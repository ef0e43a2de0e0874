// Compressed files: the expanded name and the expansion (or the plain copy) of a file.
#include "fuzz_support.h"
#include "platform/lz_expand.h"

#include <fcntl.h>
#include <sys/mman.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Require(LZStart() > 0, "the expansion library starts");
    return 0;
}

// The input becomes a file on disk, since both calls under test work on files; their results are
// then held against each other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string source = WriteFuzzFile("DATA.BI_", InputBytes(data, size));
    const auto name = GetExpandedName(source);
    // The prefix stops short of the final underscore, the one character of the name that expansion
    // may replace.
    Require(!name || name->starts_with(FuzzDirectory() + "/DATA.BI"), "the expanded name keeps the file's place");
    const int in = ::open(source.c_str(), O_RDONLY);
    const int out = ::memfd_create("expanded", 0);
    const std::int64_t result = CopyLZFile(in, out);
    // Measures the output independently of the count CopyLZFile returns, so it must run before the
    // descriptor is closed.
    const off_t written = ::lseek(out, 0, SEEK_END);
    ::close(in);
    ::close(out);
    // Past this check a result of 0 or more implies a name, which lets the plain-file check
    // dereference it.
    Require(name || result < 0, "a file whose header cannot be read cannot be expanded either");
    if (result < 0) return 0;
    Require(result == written, "the result is the number of bytes written");
    // Both signatures of compressed files begin with "SZ".
    if (!InputBytes(data, size).starts_with("SZ"))
        Require(*name == source && result == static_cast<std::int64_t>(size), "a plain file is copied whole, its name kept");
    return 0;
}
