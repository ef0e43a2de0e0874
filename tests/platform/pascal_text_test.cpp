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

struct LineEndCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

// Each row is one file; CR LF, CR and LF are line ends alike, in any mixture.
TEST(TextFile, lines_end_at_cr_lf_at_cr_and_at_a_lone_lf)
{
    using namespace std::string_literals;
    const LineEndCase cases[] = {
        {"cr_lf", "one\r\ntwo\r\n", {"one", "two"}},
        {"cr_alone", "one\rtwo", {"one", "two"}},
        {"lf_alone", "one\ntwo\nthree\n", {"one", "two", "three"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"lf_cr_is_two_ends", "a\n\rb", {"a", "", "b"}},
        {"cr_cr_lf_is_two_ends", "a\r\r\nb", {"a", "", "b"}},
        {"cr_lf_lf_is_two_ends", "a\r\n\nb", {"a", "", "b"}},
        {"blank_lf_lines", "\n\nx", {"", "", "x"}},
        {"nul_is_a_character", "a\0b\nc"s, {"a\0b"s, "c"}},
        {"ctrl_z_ends_the_text", "a\nb\x1A\nc\n", {"a", "b"}},
        {"long_lf_line_keeps_255", std::string(300, 'x') + "\nnext", {std::string(255, 'x'), "next"}},
        {"long_cr_line_keeps_255", std::string(300, 'y') + "\r\n\x1A" + "after", {std::string(255, 'y')}},
    };
    QTemporaryDir dir;
    for (const LineEndCase& row : cases) {
        SCOPED_TRACE(row.label);
        const std::string path = dir.filePath(row.label).toStdString();
        std::ofstream(path, std::ios::binary) << row.bytes;
        const auto lines = ReadTextLines(path);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, row.lines);
    }
    EXPECT_FALSE(ReadTextLines(dir.filePath("missing").toStdString()));
}

} // namespace
