/*
 * Checks reading and writing of ini files down to the exact bytes. Most tests put a file of known
 * content in a temporary directory, act on it through TIniFile and compare either the values read
 * or the whole file afterwards. Lookups ignore letter case and take the first match; a write
 * alters one line or adds what is missing, and it reaches the file during the call. A write that
 * cannot be done throws EIniFileException and leaves things as they were.
 */
#include "platform/ini_file.h"
#include "support/file_contents.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Only a name: the file does not exist until a test or a write creates it. dir must be
    // declared first, as the name is taken from it.
    std::string path = dir.filePath("test.ini").toStdString();
};

TEST_F(IniFileTest, sections_and_keys_are_found_without_regard_to_case)
{
    // One file holds several rules: blanks around key and value are dropped, enclosing quotes are
    // removed, and a line starting with a semicolon is no key, so BName falls back to Arial.
    // Section keys are listed in the spelling of the file, BSize.
    WriteFileBytes(path, "[Fonts]\r\nBSize = 12 \r\n; BName=Hidden\r\n[main]\r\nhint=\"2\"\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("FONTS", "bsize", 10), 12);
    EXPECT_EQ(ini.ReadString("Main", "Hint", "x"), "2");
    EXPECT_EQ(ini.ReadString("Fonts", "BName", "Arial"), "Arial");
    EXPECT_EQ(ini.ReadSectionKeys("fonts"), std::vector<std::string>{"BSize"});
}

TEST_F(IniFileTest, integers_read_decimal_and_both_hexadecimal_prefixes)
{
    WriteFileBytes(path, "[S]\nA=0x0C\nB=$C\nC=twelve\nD=\nE=-3\nF=0X1f\nG=12x\n");
    TIniFile ini(path);
    // The whole value has to be a number. 0x0C and $C both give 12 and 0X1f gives 31, but 12x is
    // not read as 12: like an empty value or a missing key it gives the default, 10.
    const std::pair<const char*, int> cases[] = {
        {"A", 12}, {"B", 12}, {"C", 10}, {"D", 10}, {"E", -3}, {"F", 31}, {"G", 10}, {"Missing", 10}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(ini.ReadInteger("S", key, 10), expected) << key;
}

TEST_F(IniFileTest, new_file_gets_sections_and_keys_in_write_order)
{
    {
        TIniFile ini(path);
        ini.WriteInteger("Fonts", "BSize", 10);
        ini.WriteInteger("Margins", "Top", 5);
        // Fonts is no longer the last section, so the key has to go in after BSize, ahead of the
        // blank line that separates Margins.
        ini.WriteInteger("Fonts", "BStyle", 0);
        ini.WriteString("Fonts", "BName", "Arial");
    }
    EXPECT_EQ(ReadFileBytes(path), "[Fonts]\r\nBSize=10\r\nBStyle=0\r\nBName=Arial\r\n\r\n[Margins]\r\nTop=5\r\n");
}

TEST_F(IniFileTest, write_changes_only_its_own_line)
{
    WriteFileBytes(path, "; kept comment\n[Main]\nstyle=0\nUnknown=keep me\n\n[Other]\nX=1\n");
    TIniFile ini(path);
    // The section is found as [Main] and the key keeps its spelling in the file, style; only the
    // value changes.
    ini.WriteInteger("MAIN", "Style", 1);
    // A new key goes after the last line of its section that is not blank, and takes the LF ending
    // this file uses.
    ini.WriteInteger("Main", "Hint", 1);
    EXPECT_EQ(ReadFileBytes(path), "; kept comment\n[Main]\nstyle=1\nUnknown=keep me\nHint=1\n\n[Other]\nX=1\n");
}

TEST_F(IniFileTest, write_keeps_every_other_line_with_its_own_line_end)
{
    // An added line takes the line end of the file's first line, and a rewritten line keeps its
    // own. So "[A]\r\nk=v" gains CR LF after k=v and after x=2, while "[A]\nx=1" stays without an
    // end. A CR before the line end belongs to the value and must survive.
    const struct {
        const char* label;
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    } cases[] = {
        {"first line LF, a value ending in CR", "[A]\nk=v\r\r\nx=1\n", "A", "x", "[A]\nk=v\r\r\nx=2\n"},
        {"first line CR LF, a line ending in LF", "[A]\r\nk=v\nx=1\r\n", "A", "x", "[A]\r\nk=v\nx=2\r\n"},
        {"written line keeps its end", "[A]\nx=1\r\ny=1\n", "A", "x", "[A]\nx=2\r\ny=1\n"},
        {"last line without end gets one", "[A]\r\nk=v", "A", "x", "[A]\r\nk=v\r\nx=2\r\n"},
        {"last line ending in CR alone", "[A]\nk=v\r", "A", "x", "[A]\nk=v\r\nx=2\n"},
        {"new section after a last line without end", "[A]\nk=v", "B", "x", "[A]\nk=v\n\n[B]\nx=2\n"},
        {"written last line without end", "[A]\nx=1", "A", "x", "[A]\nx=2"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(path, c.before);
        TIniFile(path).WriteString(c.section, c.key, "2");
        EXPECT_EQ(ReadFileBytes(path), c.after) << c.label;
    }
}

TEST_F(IniFileTest, unwritable_file_reports_its_path_and_stays_unchanged)
{
    WriteFileBytes(path, "[Main]\nStyle=0\n");
    ::chmod(path.c_str(), 0444);
    TIniFile ini(path);
    try {
        ini.WriteInteger("Main", "Style", 1);
        FAIL() << "no error";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(ReadFileBytes(path), "[Main]\nStyle=0\n");
}

TEST_F(IniFileTest, read_only_directory_refuses_the_write)
{
    ::chmod(dir.path().toLocal8Bit().constData(), 0555);
    TIniFile ini(path);
    // The expectation does not leave the test on failure, so the directory gets its write
    // permission back in either case and can be removed.
    EXPECT_THROW(ini.WriteString("A", "B", "C"), EIniFileException);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    EXPECT_FALSE(QFile::exists(dir.filePath("test.ini")));
}

TEST_F(IniFileTest, symbolic_link_stays_a_link_to_the_written_file)
{
    const std::string real = dir.filePath("real.ini").toStdString();
    WriteFileBytes(real, "[Main]\nStyle=0\n");
    ASSERT_EQ(::symlink(real.c_str(), path.c_str()), 0);
    TIniFile(path).WriteInteger("Main", "Style", 1);
    // Putting a new file in place of the old under the same name would turn the link into a plain
    // file and leave real.ini with the old value.
    EXPECT_TRUE(QFileInfo(dir.filePath("test.ini")).isSymLink());
    EXPECT_EQ(ReadFileBytes(real), "[Main]\nStyle=1\n");
}

TEST_F(IniFileTest, line_breaks_in_a_write_are_refused_and_the_file_stays_unchanged)
{
    const std::string content = "[A]\r\nk=1\r\nm=2\r\n[B]\r\nn=3\r\n";
    const struct {
        std::string section, key, value;
    } writes[] = {
        {"A", "k", "x\r\n[B]"}, {"A", "k", "x\n[B]"}, {"A", "k", "x\r[B]"},
        {"A", "new\nm", "9"},  {"A\r\n[B", "n", "9"}, {"C\n", "k", "9"},
    };
    // Each row would add a line if written as it stands. With "x\r\n[B]" as the value of k, m=2
    // would move into section B, so the reading of m below would fail.
    for (const auto& [section, key, value] : writes) {
        WriteFileBytes(path, content);
        TIniFile ini(path);
        EXPECT_THROW(ini.WriteString(section, key, value), EIniFileException) << section << "/" << key << "/" << value;
        EXPECT_EQ(ReadFileBytes(path), content);
        EXPECT_EQ(TIniFile(path).ReadString("A", "m", ""), "2");
        // Asks the same object that threw: its own view of the file must be as unchanged as the
        // bytes on disk.
        EXPECT_EQ(ini.ReadString("B", "n", ""), "3");
    }
}

TEST_F(IniFileTest, missing_directory_reports_the_file)
{
    TIniFile ini(dir.filePath("absent/test.ini").toStdString());
    EXPECT_THROW(ini.WriteString("A", "B", "C"), EIniFileException);
}

TEST_F(IniFileTest, first_section_and_first_key_of_a_name_win_after_writes_too)
{
    // The first line precedes every section and so belongs to none. The later [a] is hidden
    // entirely by [A], which is why only is not found, although K is still listed beside k.
    WriteFileBytes(path, "k=outside\r\n[A]\r\nk=1\r\nK=2\r\n[b]\r\nk=3\r\n[a]\r\nk=4\r\nonly=5\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("a", "K", "none"), "1");
    EXPECT_EQ(ini.ReadString("A", "only", "none"), "none");
    EXPECT_EQ(ini.ReadSectionKeys("a"), (std::vector<std::string>{"k", "K"}));
    // Writes must choose the same section and key as reads. The object is asked first and then a
    // new one, so both its own state and the file are covered.
    ini.WriteString("B", "new", "6");
    ini.WriteString("a", "k", "7");
    EXPECT_EQ(ini.ReadString("b", "NEW", "none"), "6");
    EXPECT_EQ(ini.ReadString("b", "k", "none"), "3");
    EXPECT_EQ(ini.ReadString("A", "k", "none"), "7");
    EXPECT_EQ(TIniFile(path).ReadString("a", "k", "none"), "7");
}

// Every key of a long section read one by one, as the installer reads its lists; how long it
// takes is measured by bench_ini_file.
TEST_F(IniFileTest, every_key_of_a_long_section_followed_by_comments_is_found)
{
    std::string content = "[Tasks]\r\n";
    for (int i = 0; i < 5'000; ++i) content += "T" + std::to_string(i) + "=x" + std::to_string(i) + "\r\n";
    for (int i = 0; i < 1'000; ++i) content += ";\r\n";
    // The same key in the next section shows whether a search runs past the end of Tasks.
    content += "[After]\r\nT0=other\r\n";
    WriteFileBytes(path, content);
    const TIniFile ini(path);
    const auto keys = ini.ReadSectionKeys("Tasks");
    ASSERT_EQ(keys.size(), 5'000u);
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(ini.ReadString("Tasks", keys[i], ""), "x" + std::to_string(i)) << keys[i];
    // A missing key forces a search through all keys and comment lines of the section, which must
    // end with the default.
    EXPECT_EQ(ini.ReadInteger("Tasks", "Missing", 7), 7);
}

} // namespace
