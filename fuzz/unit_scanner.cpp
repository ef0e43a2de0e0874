// Pascal units: both passes of the unit scanner over the lines the text reader gives. The
// first byte chooses the options (lower case, "begin" on lines of its own).
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "scrivora/source/unit_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    UnitScanOptions options;
    options.Lower = data[0] & 1;
    options.Begins = (data[0] >> 1) & 1;
    TextFileReader reader(WriteFuzzFile("UNIT.PAS", InputBytes(data + 1, size - 1)));
    TStringList UnitLines, RoutineEntries;
    UnitScanFlags flags;
    ScanUnitText(reader, options, UnitLines, RoutineEntries, flags);
    Require(flags.InBraceComment == 0 && flags.InParenComment == 0, "no comment is open after a unit");
    for (std::size_t i = 0; i < UnitLines.Count(); ++i)
        Require(UnitLines[i].size() <= kMaxText, "a logical line holds at most 255 characters");
    return 0;
}
