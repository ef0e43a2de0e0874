/*
 * Checks that the engine starts only when the IDAPI section of WIN.INI names an existing
 * directory, and that aliases added afterwards land as sections of aliases.ini inside it. The
 * order is fixed: directory and setting first, then Start, then AddAlias, then Stop. The fixture
 * supplies the setting, while a test that needs the directory creates it itself. Results are read
 * back from the file through TIniFile, not asked of the engine.
 */
#include "platform/database_engine.h"
#include "platform/ini_file.h"
#include "support/temp_config.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class DatabaseEngineTest : public ::testing::Test {
protected:
    TempConfig config;
    EngineStartRecord record;
    // Built from config, so config must stay declared above it: members are initialised in order
    // of declaration. Only the name is formed here; the directory is left for a test to create.
    std::string engineDirectory = config.File("engine");

    void Configure(const std::string& directory)
    {
        TIniFile(config.File("WIN.INI")).WriteString("IDAPI", "DLLPATH", directory);
    }
};

TEST_F(DatabaseEngineTest, start_fails_without_a_configured_engine_directory)
{
    DatabaseEngine engine;
    EXPECT_EQ(engine.Start(record), kEngineNotInstalled) << "no WIN.INI";
    TIniFile(config.File("WIN.INI")).WriteString("IDAPI", "OTHER", "x");
    EXPECT_EQ(engine.Start(record), kEngineNotInstalled) << "no DLLPATH";
    // The setting is now complete but the directory was never created, so Start must look at the
    // disk and not just at the setting. The same engine object may try again after each failure.
    Configure(engineDirectory);
    EXPECT_EQ(engine.Start(record), kEngineNotInstalled) << "directory missing";
    EXPECT_EQ(engine.AddAlias("MYDATA", "", "PATH:/x"), kEngineNotStarted);
    EXPECT_EQ(engine.Stop(), kEngineNotStarted);
}

TEST_F(DatabaseEngineTest, alias_is_kept_once_and_a_second_one_of_that_name_exists)
{
    QDir().mkpath(QString::fromStdString(engineDirectory));
    Configure(engineDirectory);
    DatabaseEngine engine;
    ASSERT_EQ(engine.Start(record), kEngineOk);
    // Items are split at semicolons. PATH comes twice in different letter case: /opt/app/data
    // replaces /old, yet the key keeps its first place ahead of OPEN MODE. The empty type is
    // stored as STANDARD.
    EXPECT_EQ(engine.AddAlias("MYDATA", "", "PATH:/old;open mode:READ;path:/opt/app/data"), kEngineOk);
    EXPECT_EQ(engine.AddAlias("mydata", "", "PATH:/elsewhere"), kEngineAliasExists);
    EXPECT_EQ(engine.Stop(), kEngineOk);

    const TIniFile aliases(engineDirectory + "/aliases.ini");
    EXPECT_EQ(aliases.ReadString("MYDATA", "TYPE", ""), "STANDARD");
    EXPECT_EQ(aliases.ReadString("MYDATA", "PATH", ""), "/opt/app/data");
    EXPECT_EQ(aliases.ReadString("MYDATA", "OPEN MODE", ""), "READ");
    EXPECT_EQ(aliases.ReadSectionKeys("MYDATA"), (std::vector<std::string>{"TYPE", "PATH", "OPEN MODE"}))
        << "a second item of a name replaces the first";
}

TEST_F(DatabaseEngineTest, unusable_alias_definitions_are_refused)
{
    QDir().mkpath(QString::fromStdString(engineDirectory));
    Configure(engineDirectory);
    DatabaseEngine engine;
    ASSERT_EQ(engine.Start(record), kEngineOk);
    // Each of these would be kept as something else: no section, another section, another
    // key, a comment, a section that the next look for that name does not find, or a key or
    // value that reads back without its blanks or quotes.
    const struct {
        std::string name;
        std::string parameters;
    } refused[] = {
        {"", "PATH:/x"},          {"A]B", "PATH:/x"},           {"A", "no colon"},
        {"A", ":x"},              {"A", " :x"},                 {"A", "PATH:/x;[BOOT]:y"},
        {"A", "PATH:/x; ;KEY:y"}, {"A", "PATH=/x:y"},           {"A", ";PATH:/x"},
        {"A", "PATH:/x\r\n[B]"},  {"A", "PATH:/x;\nK:y"},       {"MYDATA ", "PATH:/x"},
        {"\tMYDATA", "PATH:/x"}, {"\t", "PATH:/x"},
        {"A", "PATH: /x"},        {"A", "PATH:/x\t"},           {"A", "PATH:\"/x\""},
        {"A", " PATH:/x"},        {"A", "PATH :/x"},            {"A", "PATH:/x;OPEN MODE :READ"},
    };
    for (const auto& [name, parameters] : refused)
        EXPECT_EQ(engine.AddAlias(name, "", parameters), kEngineInvalidAlias) << name << " / " << parameters;
    // One section left by any refused row would show here, so a definition has to be checked whole
    // before anything is written.
    EXPECT_TRUE(TIniFile(engineDirectory + "/aliases.ini").ReadSections().empty());
    QFile::setPermissions(QString::fromStdString(engineDirectory), QFile::ReadOwner | QFile::ExeOwner);
    // This definition is valid, so the failure comes from the directory alone. The write
    // permission is given back afterwards because files in a directory without it cannot be
    // deleted.
    EXPECT_EQ(engine.AddAlias("B", "", "PATH:/x"), kEngineCannotWrite);
    QFile::setPermissions(QString::fromStdString(engineDirectory),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(EngineStartRecord, texts_are_cut_to_leave_the_terminating_zero)
{
    EngineStartRecord record;
    SetRecordText(record.directory, std::string(100, 'x'));
    SetRecordText(record.clientName, "QXSetupApp");
    // 100 characters go in and 81 stay, so the field holds 81 characters and its terminating zero.
    EXPECT_EQ(std::string(record.directory), std::string(81, 'x'));
    EXPECT_EQ(std::string(record.clientName), "QXSetupApp");
}

} // namespace
