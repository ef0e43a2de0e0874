/*
 * Pins down the Pascal-style text helpers: byte-string functions, integer parsing, decoding for
 * display, the sorted string list and the reading of text files. Most tests compare single calls
 * with fixed results; decoding and line ends use tables whose rows are named in the failure
 * output. The helpers work on bytes, so characters above ASCII appear in the tables as escapes and
 * become QString only through TextToQt.
 */
#include "platform/pascal_text.h"
#include "platform/string_list.h"
#include "platform/text_file.h"

#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(PascalText, case_changes_touch_ascii_letters_only)
{
    EXPECT_EQ(LowerCase("ABC\xC4z1"), "abc\xC4z1");
    EXPECT_EQ(UpperCase("abc\xE4Z1"), "ABC\xE4Z1");
}

// Position 0 is free to mean "not found". Copy gives what there is when the count runs past the
// end, and an empty text when the start does.
TEST(PascalText, positions_count_from_one)
{
    EXPECT_EQ(Pos("b", "abc"), 2u);
    EXPECT_EQ(Pos("x", "abc"), 0u);
    EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Copy("abc", 3, 10), "c");
    EXPECT_EQ(Copy("abc", 4, 1), "");
}

// Low16 keeps the low 16 bits and reads them as signed: 70000 - 65536 = 4464, and 0x8000 becomes
// 32768 - 65536 = -32768. Hexadecimal digits may fill all 32 bits, so $FFFFFFFF is -1, while a
// decimal number too large for 32 bits, or a sign or prefix without digits, gives no value.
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

struct DecodingCase {
    const char* label;
    std::string bytes;
    QString shown;
};

// Texts are decoded where they are shown: UTF-8 when they are valid UTF-8, Windows-1252
// otherwise.
TEST(PascalText, texts_show_as_utf8_when_valid_and_as_windows_1252_otherwise)
{
    using namespace std::string_literals;
    // A character cut off at the end is dropped when whole UTF-8 characters come before it, as in
    // the two "cut" rows; "caf\xE9" has none before its last byte and is read as Windows-1252. The
    // literal with "e'" is split because the e would otherwise count as another digit of the hex
    // escape.
    const DecodingCase cases[] = {
        {"ascii", "begin end;", QStringLiteral("begin end;")},
        {"utf8", "'Gr\xC3\xB6\xC3\x9F" "e'", QStringLiteral("'Größe'")},
        {"utf8_euro_and_quotes", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D", QStringLiteral("€ “x”")},
        {"windows_1252", "\x80 \x93x\x94 \x96 \x97 caf\xE9 \x85", QStringLiteral("€ “x” – — café …")},
        {"windows_1252_free_codes", "\x81\x8D\x8F\x90\x9D", QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        {"latin1_word_ending_in_a_lead_byte", "caf\xE9", QStringLiteral("café")},
        {"overlong_utf8_is_no_utf8", "\xC0\xAF\xE9", QStringLiteral("À¯é")},
        {"cut_inside_two_byte_character", "Gr\xC3\xB6\xC3", QStringLiteral("Grö")},
        {"cut_inside_three_byte_character", "\xE2\x82\xAC \xE2\x82", QStringLiteral("€ ")},
        {"nul_is_a_character", "a\0b"s, QString::fromUtf16(u"a\u0000b", 3)},
    };
    for (const DecodingCase& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(TextToQt(row.bytes), row.shown);
    }
    // What comes back from Qt reads back as it was.
    const QString typed = QStringLiteral("Maße – € “ok”");
    EXPECT_EQ(TextToQt(TextFromQt(typed)), typed);
}

// This is not byte order: in ASCII the digit 2 comes before the underscore. Entries that differ
// only in case are both kept, and IndexOf, which counts from 0, finds "beta" for "BETA".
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
    // An end after the last line adds no empty line, and a pair counts as one end only as CR then
    // LF. Byte 0x1A stops the reading wherever it stands. Of a 300-character line the first 255
    // are kept and the other 45 dropped, not carried into the next line.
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
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before it is read.
        std::ofstream(path, std::ios::binary) << row.bytes;
        const auto lines = ReadTextLines(path);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, row.lines);
    }
    EXPECT_FALSE(ReadTextLines(dir.filePath("missing").toStdString()));
}

} // namespace
