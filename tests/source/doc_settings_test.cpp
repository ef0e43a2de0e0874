#include "scrivora/source/doc_settings.h"

#include "platform/ini_file.h"
#include "support/file_contents.h"
#include "support/temp_config.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DocSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path = dir.filePath("scriva.ini").toStdString();

    void WriteFile(const std::string& content) { WriteFileBytes(path, content); }
    std::string ReadFile() const { return ReadFileBytes(path); }
    TDocSettings Read() const
    {
        TDocSettings settings;
        settings.ReadSettings(TIniFile(path));
        return settings;
    }
};

TEST_F(DocSettingsTest, missing_file_gives_every_default)
{
    const TDocSettings settings = Read();
    EXPECT_EQ(settings.Hint, 1);
    EXPECT_EQ(settings.Style, 0);
    EXPECT_EQ(settings.Measure, 0);
    EXPECT_EQ(settings.RStyle, 1);  // reserved words bold
    EXPECT_EQ(settings.CStyle, 2);  // comments italic
    EXPECT_EQ(settings.BSize, 10);
    EXPECT_EQ(settings.HSize, 10);
    EXPECT_EQ(settings.BName, "Arial");
    EXPECT_EQ(settings.HName, "Arial");
    EXPECT_EQ(settings.Top, 5);
    EXPECT_EQ(settings.Bottom, 5);
    EXPECT_EQ(settings.Right, 5);
    EXPECT_EQ(settings.Left, 0);
    EXPECT_EQ(settings.Indent, 1);
    EXPECT_EQ(settings.Equal, 1);
    EXPECT_EQ(settings.User, "Scrivora");
}

TEST_F(DocSettingsTest, new_file_gets_its_sections_and_keys_in_the_fixed_order)
{
    TIniFile ini(path);
    TDocSettings().WriteSettings(ini);
    const std::string expected =
        "[Fonts]\r\nBSize=10\r\nBStyle=0\r\nBColor=0\r\nRStyle=1\r\nRColor=0\r\nCStyle=2\r\n"
        "CColor=0\r\nLStyle=0\r\nLColor=0\r\nMColor=0\r\nMStyle=0\r\nHSize=10\r\nHStyle=0\r\n"
        "HColor=0\r\nBName=Arial\r\nHName=Arial\r\n\r\n"
        "[Margins]\r\nTop=5\r\nBottom=5\r\nLeft=0\r\nRight=5\r\nSpace=0\r\nIndent=1\r\nEqual=1\r\n\r\n"
        "[Header]\r\nLine1A=0\r\nLine1B=0\r\nLine1C=0\r\nBorder=0\r\n\r\n"
        "[Footer]\r\nLine3B=0\r\nLine3C=0\r\n\r\n"
        "[Main]\r\nStyle=0\r\nHint=1\r\nMeasure=0\r\nReserve=0\r\n\r\n"
        "[Switch]\r\nLineNo=0\r\nBlocks=0\r\nAuto=0\r\nHeader=0\r\nFooter=0\r\nPath=0\r\nPath2=0\r\n"
        "Spacer=0\r\nBegins=0\r\nLower=0\r\nBold=0\r\n";
    EXPECT_EQ(ReadFile(), expected);
}

struct IntegerCase {
    const char* name;
    const char* value;
    std::int16_t expected;
};

void PrintTo(const IntegerCase& integerCase, std::ostream* out) { *out << integerCase.name; }

class IntegerValueTest : public DocSettingsTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IntegerValueTest, integer_text_reads_by_prefix_and_keeps_its_low_16_bits)
{
    WriteFile(std::string("[Fonts]\r\nBSize=") + GetParam().value + "\r\n");
    EXPECT_EQ(Read().BSize, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerValueTest,
    ::testing::Values(IntegerCase{"decimal", "12", 12}, IntegerCase{"hex_0x", "0x0C", 12},
                      IntegerCase{"hex_0X_upper", "0X0c", 12}, IntegerCase{"hex_dollar", "$C", 12},
                      IntegerCase{"letters_give_default", "twelve", 10},
                      IntegerCase{"empty_gives_default", "", 10},
                      IntegerCase{"trailing_garbage_gives_default", "12pt", 10},
                      IntegerCase{"negative", "-1", -1},
                      IntegerCase{"beyond_16_bits_keeps_low_bits", "65548", 12},
                      IntegerCase{"hex_beyond_16_bits", "0x1FFFF", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocSettingsTest, hexadecimal_value_is_written_back_in_decimal)
{
    WriteFile("[Fonts]\r\nBSize=$C\r\n");
    TIniFile ini(path);
    TDocSettings settings;
    settings.ReadSettings(ini);
    settings.WriteSettings(ini);
    EXPECT_EQ(TIniFile(path).ReadString("Fonts", "BSize", ""), "12");
}

TEST_F(DocSettingsTest, empty_font_name_differs_from_missing_font_name)
{
    WriteFile("[Fonts]\r\nBName=\r\n");
    const TDocSettings settings = Read();
    EXPECT_EQ(settings.BName, "");
    EXPECT_EQ(settings.HName, "Arial");
}

TEST_F(DocSettingsTest, long_texts_are_cut_to_their_fields)
{
    const std::string name(40, 'N');
    const std::string user = std::string(60, 'U') + "beyond";
    WriteFile("[Fonts]\r\nHName=" + name + "\r\n[Owner]\r\nUser=" + user + "\r\n");
    const TDocSettings settings = Read();
    EXPECT_EQ(settings.HName.str(), name.substr(0, 30));
    EXPECT_EQ(settings.User.str(), user.substr(0, 60));
}

TEST_F(DocSettingsTest, colours_keep_all_32_bits)
{
    WriteFile("[Fonts]\r\nBColor=$FF00FF\r\nHColor=-2147483643\r\n");
    const TDocSettings settings = Read();
    EXPECT_EQ(settings.BColor, 0xFF00FF);
    EXPECT_EQ(settings.HColor, -2147483643);
}

TEST_F(DocSettingsTest, write_back_keeps_owner_recent_files_and_hand_set_reserved_value)
{
    WriteFile("[FilesSave]\r\nFile1=/src/a.dpr\r\n[Owner]\r\nUser=" + std::string(70, 'x') +
              "\r\n[Switch]\r\nPath2=7\r\n");
    TIniFile ini(path);
    TDocSettings settings;
    settings.ReadSettings(ini);
    settings.User = "changed";
    settings.WriteSettings(ini);
    const TIniFile after(path);
    EXPECT_EQ(after.ReadString("Owner", "User", ""), std::string(70, 'x'));
    EXPECT_EQ(after.ReadString("FilesSave", "File1", ""), "/src/a.dpr");
    EXPECT_EQ(after.ReadString("Switch", "Path2", ""), "7");
}

TEST(SettingsFilePath, follows_the_configuration_directory)
{
    TempConfig config;
    EXPECT_EQ(SettingsFilePath(), config.File("scrivora/scriva.ini"));
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(SettingsFilePath(), qgetenv("HOME").toStdString() + "/.config/scrivora/scriva.ini");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePath(), qgetenv("HOME").toStdString() + "/.config/scrivora/scriva.ini");
}

} // namespace
