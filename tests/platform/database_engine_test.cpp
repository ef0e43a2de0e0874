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
    EXPECT_EQ(engine.AddAlias("MYDATA", "", "PATH:/opt/app/data"), kEngineOk);
    EXPECT_EQ(engine.AddAlias("mydata", "", "PATH:/elsewhere"), kEngineAliasExists);
    EXPECT_EQ(engine.Stop(), kEngineOk);

    const TIniFile aliases(engineDirectory + "/aliases.ini");
    EXPECT_EQ(aliases.ReadString("MYDATA", "TYPE", ""), "STANDARD");
    EXPECT_EQ(aliases.ReadString("MYDATA", "PATH", ""), "/opt/app/data");
}

TEST_F(DatabaseEngineTest, unusable_alias_definitions_are_refused)
{
    QDir().mkpath(QString::fromStdString(engineDirectory));
    Configure(engineDirectory);
    DatabaseEngine engine;
    ASSERT_EQ(engine.Start(record), kEngineOk);
    EXPECT_EQ(engine.AddAlias("", "", "PATH:/x"), kEngineInvalidAlias);
    EXPECT_EQ(engine.AddAlias("A]B", "", "PATH:/x"), kEngineInvalidAlias);
    EXPECT_EQ(engine.AddAlias("A", "", "no colon"), kEngineInvalidAlias);
    EXPECT_EQ(engine.AddAlias("A", "", ":x"), kEngineInvalidAlias);
    QFile::setPermissions(QString::fromStdString(engineDirectory), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(engine.AddAlias("B", "", "PATH:/x"), kEngineCannotWrite);
    QFile::setPermissions(QString::fromStdString(engineDirectory),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(EngineStartRecord, texts_are_cut_to_leave_the_terminating_zero)
{
    EngineStartRecord record;
    SetRecordText(record.directory, std::string(100, 'x'));
    SetRecordText(record.clientName, "QXSetupApp");
    EXPECT_EQ(std::string(record.directory), std::string(81, 'x'));
    EXPECT_EQ(std::string(record.clientName), "QXSetupApp");
}

} // namespace
