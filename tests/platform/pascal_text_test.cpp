#include "platform/pascal_text.h"
#include "platform/string_list.h"
#include "platform/text_file.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(PascalText, case_changes_touch_ascii_letters_only)
{
    EXPECT_EQ(LowerCase("ABC\xC4z1"), "abc\xC4z1");
    EXPECT_EQ(UpperCase("abc\xE4Z1"), "ABC\xE4Z1");
}

TEST(PascalText, positions_count_from_one)
{
    EXPECT_EQ(Pos("b", "abc"), 2u);
    EXPECT_EQ(Pos("x", "abc"), 0u);
    EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Copy("abc", 3, 10), "c");
    EXPECT_EQ(Copy("abc", 4, 1), "");
}

TEST(PascalText, integers_and_their_low_sixteen_bits)
{
    EXPECT_EQ(ParsePrefixedInteger("70000"), 70000);
    EXPECT_EQ(Low16(70000), 4464);
    EXPECT_EQ(Low16(-1), -1);
    EXPECT_EQ(Low16(0x8000), -32768);
    EXPECT_EQ(ParsePrefixedInteger("$FFFFFFFF"), -1);
    EXPECT_FALSE(ParsePrefixedInteger("99999999999"));
    EXPECT_FALSE(ParsePrefixedInteger("-"));
    EXPECT_FALSE(ParsePrefixedInteger("0x"));
}

TEST(StringList, sorted_list_puts_punctuation_before_digits_before_letters)
{
    TStringList list(true);
    for (const char* text : {"beta", "Alpha", "2nd", "_under", "alpha"}) list.Add(text);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"_under", "2nd", "Alpha", "alpha", "beta"}));
    EXPECT_EQ(list.IndexOf("BETA"), 4);
}

TEST(TextFile, lines_end_at_cr_and_text_ends_at_ctrl_z)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.pas").toStdString();
    std::ofstream(path, std::ios::binary) << "one\r\ntwo\nstill two\rthree\r\r\n" << std::string(300, 'x')
                                          << "\r\x1A" << "after";
    const auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 5u);
    EXPECT_EQ((*lines)[1], "two\nstill two");
    EXPECT_EQ((*lines)[2], "three");
    EXPECT_EQ((*lines)[3], "");
    EXPECT_EQ((*lines)[4], std::string(255, 'x'));
    EXPECT_FALSE(ReadTextLines(dir.filePath("missing").toStdString()));
}

} // namespace
