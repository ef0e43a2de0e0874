/*
 * Checks the string helpers that the scanners' rules rest on: splitting into a list, replacing,
 * and trimming. The splitting functions write into a list owned by the caller, while the others
 * return a new string. A limit of 255 characters runs through the tests, applied to the text that
 * goes in and to the text that comes out.
 */
#include "scrivora/source/text_helpers.h"

#include <gtest/gtest.h>

namespace {

using Fragments = std::vector<std::string>;

std::string Repeat(const std::string& piece, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i) result += piece;
    return result;
}

struct SplitCase {
    const char* label;
    std::string text;
    Fragments fragments;
};
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.label; }

class SplitWordsCase : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsCase, every_fragment_is_kept_even_when_empty)
{
    TStringList words;
    words.Add("kept");
    SplitWords(GetParam().text, words);
    // The word already in the list must survive, which shows that SplitWords appends.
    Fragments expected{"kept"};
    expected.insert(expected.end(), GetParam().fragments.begin(), GetParam().fragments.end());
    EXPECT_EQ(words.Strings(), expected);
}

// A text with n blanks gives n + 1 fragments, so one blank alone gives two empty ones and an empty
// text gives one.
INSTANTIATE_TEST_SUITE_P(TextHelpers, SplitWordsCase, ::testing::Values(
    SplitCase{"trailing_blank", "end; ", {"end;", ""}},
    SplitCase{"leading_blank", " ( a", {"", "(", "a"}},
    SplitCase{"double_blank", "a  b", {"a", "", "b"}},
    SplitCase{"empty_text", "", {""}},
    SplitCase{"only_blank", " ", {"", ""}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextHelpers, index_fields_split_at_percent_signs)
{
    TStringList fields;
    SplitIndexFields("max%function%unit1.pas%3%17", fields);
    EXPECT_EQ(fields.Strings(), (Fragments{"max", "function", "unit1.pas", "3", "17"}));
    fields.Clear();
    SplitIndexFields("max%function%unit1.pas%3%", fields);
    EXPECT_EQ(fields.Strings(), (Fragments{"max", "function", "unit1.pas", "3", ""}));
}

TEST(TextHelpers, split_with_empty_delimiter_gives_the_whole_text)
{
    TStringList list;
    // The caller's own list is returned by reference; comparing addresses rules out a copy.
    EXPECT_EQ(&SplitToList("a;b", "", list), &list);
    EXPECT_EQ(list.Strings(), (Fragments{"a;b"}));
}

TEST(TextHelpers, split_takes_only_the_first_255_characters)
{
    TStringList list;
    // The delimiter is character 255, the last one read. It still splits, which leaves an empty
    // second field, and b and c are lost.
    SplitToList(std::string(254, 'a') + ";b;c", ";", list);
    EXPECT_EQ(list.Strings(), (Fragments{std::string(254, 'a'), ""}));
}

struct ReplaceCase {
    const char* label;
    std::string text, search, replacement, expected;
};
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.label; }

class ReplaceAllCase : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllCase, replaces_left_to_right_without_overlap)
{
    const auto& c = GetParam();
    EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.expected);
}

// Inserted text is not searched again: five blanks are two pairs and one left over, so they become
// three, and "; " may contain the ";" it replaces. In the last case 127 replacements fill 254
// characters, and the next one has room for its ";" alone.
INSTANTIATE_TEST_SUITE_P(TextHelpers, ReplaceAllCase, ::testing::Values(
    ReplaceCase{"semicolons", "a;b;", ";", "; ", "a; b; "},
    ReplaceCase{"absent_search", "abc", "x", "y", "abc"},
    ReplaceCase{"empty_search", "abc", "", "y", "abc"},
    ReplaceCase{"five_blanks_to_three", "     ", "  ", " ", "   "},
    ReplaceCase{"case_sensitive", "Aa", "a", "b", "Ab"},
    ReplaceCase{"whole_text", "ab", "ab", "", ""},
    ReplaceCase{"growth_cut_to_255", std::string(200, ';'), ";", "; ", Repeat("; ", 127) + ";"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextHelpers, replace_sees_only_the_first_255_characters_of_its_text)
{
    // The text has 256 characters, so the cut removes the second b before the search and no match
    // is left.
    const std::string text = std::string(254, 'a') + "bb";
    EXPECT_EQ(ReplaceAll(text, "bb", "c"), std::string(254, 'a') + "b");
}

TEST(TextHelpers, trimming_left_takes_control_characters_right_only_blanks)
{
    // The left trim empties this text; the right trim by itself would stop at the last tab.
    EXPECT_EQ(TrimText(" \t \t"), "");
    EXPECT_EQ(TrimText("x\t"), "x\t");
    EXPECT_EQ(TrimText("\tx "), "x");
    EXPECT_EQ(TrimLeftText("\x01\x1f y "), "y ");
    EXPECT_EQ(TrimRightText(" y \t "), " y \t");
    EXPECT_EQ(TrimText(std::string(300, 'x')).size(), 255u);
}

} // namespace
