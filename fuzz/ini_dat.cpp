// ini.dat: the tree of INI files, sections and entries that its counted texts describe.
#include "fuzz_support.h"
#include "setup/setup_list_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const IniList files = parse_ini_dat(InputBytes(data, size));
    // Each text read takes its length byte and its characters from the data, and no more.
    std::size_t bytes = files.empty() ? 0 : 1;
    for (const auto& file : files) {
        bytes += 1 + file.name.size();
        for (const auto& section : file.sections) {
            bytes += 1 + section.name.size();
            for (const auto& entry : section.entries) bytes += 1 + entry.size();
        }
    }
    Require(bytes <= size, "nothing beyond the data read is used");
    return 0;
}
