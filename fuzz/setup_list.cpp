// setup.lst: the switches and every list of the description, and single values as the
// title and the destination dialog read them.
#include "fuzz_support.h"
#include "setup/setup_list_reader.h"

namespace {

void RequireValuesCut(const TStringList& list)
{
    for (std::size_t i = 0; i < list.Count(); ++i)
        Require(list[i].size() <= kSetupValueLength, "a value keeps at most 128 characters");
}

} // namespace

// Loads the input as setup.lst, checks the limits on the lists left in state, then reads two
// values directly from the same directory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFuzzFile("setup.lst", InputBytes(data, size));
    SetupState state;
    try {
        Require(load_setup_list(FuzzDirectory(), state), "a description that exists is read");
    } catch (const EFOpenError&) {
        // The run goes on after this failure, so the checks below also hold for a state filled
        // only up to the throw.
        Require(state.opt_ini_files, "only ini.dat, which this medium lacks, fails the reading");
    }
    Require(state.file_list.Count() >= 1 && state.pm_list.Count() >= 1, "a section gives at least one entry");
    // Starts at 1 for the end of the whole list, and each name adds one for its own end: names of
    // 3 and 5 characters need 1 + 4 + 6 = 11.
    std::size_t keyNames = 1;
    for (std::size_t i = 0; i < state.file_list.Count(); ++i) keyNames += state.file_list[i].size() + 1;
    Require(keyNames <= kSetupKeyNamesBuffer, "the key names of a section fit their buffer");
    for (const TStringList* list : {&state.task_list, &state.extra_list, &state.alias_list}) RequireValuesCut(*list);
    for (std::size_t i = 0; i < state.pm_list.Count(); ++i) {
        const std::string& entry = state.pm_list[i];
        Require(entry.find('=') != std::string::npos, "a menu mapping holds its file name and title");
    }
    // These reads go past state, so the length limit is checked on the single-value path too.
    for (const char* key : {"Appname", "DefaultDir"})
        Require(read_setup_value(FuzzDirectory(), "Options", key, "").size() <= kSetupValueLength,
                "a value keeps at most 128 characters");
    return 0;
}
