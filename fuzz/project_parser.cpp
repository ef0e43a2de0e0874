// Project files: the lines kept for the listing and the unit files they name, with the
// paths the unit list shows for them.
#include "fuzz_support.h"
#include "scrivora/source/project_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("PROJECT.DPR", InputBytes(data, size));
    const ProjectFile project = ReadProjectFile(path, FuzzDirectory() + "/");
    for (const auto& line : project.lines)
        Require(line.size() <= kProjectLineLength, "a project line keeps at most 128 characters");
    for (const auto& unitName : project.unitNames) FitsPathField(UnitListPath(unitName, FuzzDirectory()));
    return 0;
}
