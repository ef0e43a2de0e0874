/*
 * Runs the installer's alias step on a throwaway engine directory and reads the result back from
 * two places, the boxes shown and the aliases.ini file in that directory. A test fills
 * state.alias_list, calls the step through Steps() and compares ShownTexts() and AliasPath() with
 * what it expects. The fixture sets up the switch, the directory and the WIN.INI entry beforehand,
 * so a test that wants a failure takes one of them away.
 */
#include "install_fixture.h"

#include "platform/ini_file.h"

#include <QDir>

namespace {

class AliasStepTest : public InstallTest {
protected:
    std::string engine = config.File("engine");
    // The step reaches the engine through the DLLPATH entry, so the directory must exist and be
    // named there before insert_alias runs; without it the start-up error tested further down
    // would come instead.
    void SetUp() override
    {
        state.opt_insert_alias = true;
        QDir().mkpath(QString::fromStdString(engine));
        TIniFile(config.File("WIN.INI")).WriteString("IDAPI", "DLLPATH", engine);
    }
    std::string AliasPath(const std::string& name)
    {
        // The default tells an alias that was never written, "<missing>", from one written with an
        // empty path, "".
        return TIniFile(engine + "/aliases.ini").ReadString(name, "PATH", "<missing>");
    }
};

TEST_F(AliasStepTest, first_definition_is_registered_and_a_second_run_finds_it_existing)
{
    state.alias_list.Add("MYDATA,/opt/APP/DATA,ignored");
    // A well-formed second definition; the check below finds it unregistered, as the step takes
    // the first entry of the list.
    state.alias_list.Add("OTHER,/x,");
    Steps().insert_alias();
    EXPECT_EQ(AliasPath("MYDATA"), "/opt/APP/DATA");
    EXPECT_EQ(AliasPath("OTHER"), "<missing>");
    Steps().insert_alias();
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{
                  "Alias MYDATA set successfully.",
                  "Alias MYDATA already exists. This application may not work as expected. Contact your "
                  "software supplier for more information."}));
    EXPECT_EQ(progress.action, "Updating BDE Alias...");
}

TEST_F(AliasStepTest, definition_without_final_comma_gives_an_empty_path)
{
    // The path is the text up to a second comma. With one comma the alias is still made, but its
    // path is empty and not "<missing>".
    state.alias_list.Add("MYDATA,/opt/APP/DATA");
    Steps().insert_alias();
    EXPECT_EQ(AliasPath("MYDATA"), "");
}

TEST_F(AliasStepTest, engine_that_cannot_start_and_refused_alias_are_reported)
{
    // Without a comma no name is found either, hence the two blanks in "Alias  was not set".
    state.alias_list.Add("NOCOMMA");
    Steps().insert_alias();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Alias  was not set due to an undefined error. Contact your "
                                                     "software supplier for more information."});
    shown.clear();
    // WIN.INI still names the directory, but it is gone, so the engine cannot start.
    QDir(QString::fromStdString(engine)).removeRecursively();
    Steps().set_bde_alias("MYDATA", "/opt");
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Error initializing Database Engine.  You will need to run "
                                                     "the BDE Config utility in order to set this alias (MYDATA)"});
}

TEST_F(AliasStepTest, directory_the_alias_file_cannot_hold_as_written_is_refused)
{
    // A blank before the path, a blank after it, and two paths with a semicolon: none may be
    // stored in an altered form.
    for (const char* definition : {"MYDATA, /opt/DATA,", "MYDATA,/opt/DATA ,", "MYDATA,/opt/DATA;OPEN MODE:READ,",
                                   "MYDATA,/opt/a;b,"}) {
        shown.clear();
        state.alias_list.Clear();
        state.alias_list.Add(definition);
        Steps().insert_alias();
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Alias MYDATA was not set due to an undefined error. "
                                                         "Contact your software supplier for more information."})
            << definition;
    }
    // Checked once after all four definitions: a refusal must not leave even an empty section
    // behind.
    EXPECT_TRUE(TIniFile(engine + "/aliases.ini").ReadSections().empty());
}

TEST_F(AliasStepTest, switch_off_or_empty_list_registers_nothing)
{
    // The list has one entry here, but an empty one. The second half puts a good definition in its
    // place and turns the switch off, so each condition is seen to stop the step by itself.
    state.alias_list.Add("");
    Steps().insert_alias();
    state.alias_list.Put(0, "MYDATA,/opt,");
    state.opt_insert_alias = false;
    Steps().insert_alias();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(AliasPath("MYDATA"), "<missing>");
}

} // namespace
