// Binary form files: the conversion into the text form, then the scan of that text into
// logical lines and the object list.
#include "fuzz_support.h"
#include "scrivora/source/form_converter.h"
#include "scrivora/source/form_scanner.h"

#include <vector>

namespace {

// Cuts the text at each CR LF and drops the pair: "a\r\nb\r\n" gives "a" and "b", and an empty
// text gives no lines. A CR or LF on its own stays inside its line; a tail without CR LF ends the
// run.
std::vector<std::string> CrLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        Require(end != std::string_view::npos, "every line of the text form ends in CR LF");
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FormTextResult result = ConvertFormBytes(InputBytes(data, size));
    if (!result.ok) {
        Require(result.error == kInvalidStreamFormat, "a failed conversion says why in the one message");
        return 0;
    }
    Require(result.text.size() <= kMaxFormTextSize, "the text form stays within its bound");
    const std::vector<std::string> lines = CrLfLines(result.text);
    TStringList UnitLines, RoutineEntries;
    std::vector<std::string> objects;
    // The parity of the input's length picks the flag, so both settings get tried without taking a
    // byte from the form data.
    ScanFormText(lines, size % 2 == 0, UnitLines, RoutineEntries, objects);
    Require(UnitLines.Count() == lines.size(), "one logical line per line of the text form");
    // The scan fills the two lists separately, so their counts are compared to show that they stay
    // in step.
    Require(RoutineEntries.Count() == objects.size(), "one routine entry per object");
    return 0;
}
