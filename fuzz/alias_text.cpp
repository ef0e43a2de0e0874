// Alias texts: the first alias definition of setup.lst ("name,directory,") through the alias
// step into the database engine's alias file. An alias reported as set must read back from
// that file with the directory as the definition gives it, and with no other parameter.
#include "fuzz_support.h"
#include "platform/dde_client.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "setup/install_steps.h"

#include <cstdlib>
#include <vector>

namespace {

// Stands in for the progress window so that the install step can run without a screen. The gauge
// reports an empty range, 0 to 0, and ignores what it is set to.
class NoProgress : public ProgressDisplay {
public:
    void Show() override {}
    void Close() override {}
    void SetCaption(const std::string&) override {}
    void SetAction(const std::string&) override {}
    int GaugeMinimum() const override { return 0; }
    int GaugeMaximum() const override { return 0; }
    void SetGaugeMaximum(int) override {}
    void SetGaugePosition(int) override {}
    void Repaint() override {}
};

std::string EngineDirectory() { return FuzzPath("engine"); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string config = FuzzPath("config");
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(EngineDirectory());
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // Names the engine's directory in the WIN.INI of the fuzzing process's own configuration
    // directory, the one XDG_CONFIG_HOME was just pointed to, so the user's own settings stay out
    // of the run.
    TIniFile(config + "/WIN.INI").WriteString("IDAPI", "DLLPATH", EngineDirectory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string definition(InputBytes(data, size));
    const std::string aliasFile = EngineDirectory() + "/aliases.ini";
    // Aliases left by an earlier input would otherwise show up in this one's checks. Removing a
    // file that does not exist is no error.
    std::filesystem::remove(aliasFile);
    std::vector<std::string> shown;
    // Keeps the text of each message and answers OK at once. The handler refers to the local list,
    // so it is taken off again below, before the list goes out of scope.
    SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        shown.push_back(request.text);
        return int(IDOK);
    });
    SetupState state;
    state.opt_insert_alias = true;
    state.alias_list.Add(definition);
    NoProgress progress;
    TDdeClientConv conversation;
    InstallSteps(state, {FuzzDirectory(), FuzzPath("app"), "App"}, progress, conversation).insert_alias();
    SetMessageBoxHandler({});

    const auto firstComma = definition.find(',');
    const std::string name = definition.substr(0, firstComma);
    // Only a definition reported as set has to keep the promise; after any other first message
    // there is nothing to check.
    if (shown.empty() || shown.front() != "Alias " + name + " set successfully.") return 0;
    const std::string rest = definition.substr(firstComma + 1);
    const auto secondComma = rest.find(',');
    // The directory counts only when a second comma closes it: "orders,c:\data," gives c:\data,
    // while "orders,c:\data" gives an empty path.
    const std::string path = secondComma == std::string::npos ? "" : rest.substr(0, secondComma);
    const TIniFile aliases(aliasFile);
    Require(aliases.Value(name, "PATH") == path, "the alias's directory reads back as the definition gives it");
    // Compares the whole key list, order included, so a definition that slips a further key into
    // the section ends the run.
    Require(aliases.ReadSectionKeys(name) == std::vector<std::string>{"TYPE", "PATH"},
            "the alias has its type and its directory and nothing else");
    return 0;
}
