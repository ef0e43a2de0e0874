#include "install_fixture.h"

#include "platform/ini_file.h"

#include <QFile>

namespace {

class IniStepTest : public InstallTest {
protected:
    // Without this option update_ini_files writes nothing, so it is on unless a test turns it off.
    void SetUp() override { state.opt_ini_files = true; }
    void Add(const std::string& file, const std::string& section, std::vector<std::string> entries)
    {
        // Each call appends a new file record, so two calls with one name give two records that
        // end up in the same file.
        state.ini_list.push_back({file, {{section, std::move(entries)}}});
    }
    std::string Value(const std::string& file, const std::string& section, const std::string& key)
    {
        // The default text tells an absent key from one with an empty value.
        return TIniFile(file).ReadString(section, key, "<missing>");
    }
};

TEST_F(IniStepTest, macros_become_the_install_and_configuration_directories)
{
    // Either letter case is expanded, but just the first occurrence of a macro in an entry:
    // "X=%I;%I" keeps its second %I.
    Add("%W/WIN.INI", "[Setup]", {"Path=%I/DATA", "X=%I;%I", "x2=%w/SYSTEM", "Both=%W %i"});
    Add("APP.INI", "Boot", {"Key=value"});
    Add("%I/LOCAL.INI", "[Paths]", {"Home=%I"});
    Steps().update_ini_files();
    const std::string winIni = config.File("WIN.INI");
    EXPECT_EQ(Value(winIni, "Setup", "Path"), Destination() + "/DATA");
    EXPECT_EQ(Value(winIni, "Setup", "X"), Destination() + ";%I");
    EXPECT_EQ(Value(winIni, "Setup", "x2"), config.Path() + "/SYSTEM");
    EXPECT_EQ(Value(winIni, "Setup", "Both"), config.Path() + " " + Destination());
    // The section name loses its first and last character whatever they are, so "Boot" becomes
    // "oo".
    EXPECT_EQ(Value(config.File("APP.INI"), "oo", "Key"), "value") << "a bare name lies in the configuration directory";
    EXPECT_EQ(Value(Installed("LOCAL.INI"), "Paths", "Home"), Destination());
    EXPECT_EQ(progress.action, "Updating INI Files...");
}

TEST_F(IniStepTest, destination_with_final_slash_gives_the_same_install_directory)
{
    Add("WIN.INI", "[Setup]", {"Path=%I/DATA"});
    InstallSteps steps(state, {medium.Dir(), Destination() + "/", "My App"}, progress, conversation);
    steps.update_ini_files();
    EXPECT_EQ(Value(config.File("WIN.INI"), "Setup", "Path"), Destination() + "/DATA");
}

TEST_F(IniStepTest, entry_without_equals_sign_is_the_value_of_the_empty_key)
{
    Add("WIN.INI", "[Setup]", {"NoEquals %I", "Good=1"});
    Add("WIN.INI", "[Other]", {"=value only"});
    Steps().update_ini_files();
    // The exact bytes show the CR LF line ends, the blank line between sections and the leading
    // "=" of the empty key.
    EXPECT_EQ(ReadFileBytes(config.File("WIN.INI")),
              "[Setup]\r\n=NoEquals " + Destination() + "\r\nGood=1\r\n\r\n[Other]\r\n=value only\r\n");
    EXPECT_EQ(Value(config.File("WIN.INI"), "Setup", ""), "NoEquals " + Destination());
}

TEST_F(IniStepTest, empty_entries_and_entries_without_a_section_or_file_are_not_written)
{
    Add("WIN.INI", "[Setup]", {"", "Good=1"});
    Add("WIN.INI", "[]", {"Lost=1"});
    Add("", "[Setup]", {"Nameless=1"});
    Steps().update_ini_files();
    EXPECT_EQ(ReadFileBytes(config.File("WIN.INI")), "[Setup]\r\nGood=1\r\n");
}

TEST_F(IniStepTest, switch_off_writes_nothing_and_an_unwritable_file_raises_the_platform_error)
{
    Add("WIN.INI", "[Setup]", {"Path=%I"});
    state.opt_ini_files = false;
    Steps().update_ini_files();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(config.File("WIN.INI"))));

    state.opt_ini_files = true;
    // Without write permission on the directory the file cannot be created in it.
    QFile::setPermissions(QString::fromStdString(config.Path()), QFile::ReadOwner | QFile::ExeOwner);
    try {
        Steps().update_ini_files();
        // ADD_FAILURE does not return, unlike FAIL, so the permissions below are restored in this
        // case too.
        ADD_FAILURE() << "no error raised";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + config.File("WIN.INI"));
    }
    QFile::setPermissions(QString::fromStdString(config.Path()),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(IniStepTest, expanded_text_is_cut_to_255_characters)
{
    // The text has 302 characters before expansion and more after it, since the destination is
    // longer than "%I".
    const std::string long_text = "%I" + std::string(300, 'x');
    EXPECT_EQ(Steps().expand_macros(long_text).size(), 255u);
}

} // namespace
