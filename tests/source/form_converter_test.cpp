#include "support/form_stream_builder.h"
#include "support/file_contents.h"
#include "scrivora/source/form_converter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using Builder = FormStreamBuilder;

// A form whose only component carries the given properties (each written by `write`).
template <typename Write>
std::string FormWith(Write write)
{
    Builder form;
    form.Header().Object("TForm1", "Form1");
    write(form);
    return form.End().End().Bytes();
}

// A form with an integer, a string, a set, a string list and a child button.
std::string ButtonForm()
{
    Builder form;
    form.Header().Object("TForm1", "Form1");
    form.Property("Left").Int16(200);
    form.Property("Caption").String("Main");
    form.Property("Font.Style").Set({"fsBold"});
    form.Property("Lines.Strings").ListBegin().String("one").String("two").End();
    form.End();
    form.Object("TButton", "Button1");
    form.Property("Left").Int8(8);
    form.Property("OnClick").Ident("Button1Click");
    form.End().End();
    return form.End().Bytes();
}

std::string HexOf(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

std::string CountingBytes(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(i * 7 + 0xF0);
    return bytes;
}

struct GoldenCase {
    const char* label;
    std::string form;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const GoldenCase& c) { return out << c.label; }

std::vector<GoldenCase> GoldenCases()
{
    const std::string b31 = CountingBytes(31), b32 = CountingBytes(32), b33 = CountingBytes(33);
    return {
        {"form_with_a_button_a_list_and_a_set", ButtonForm(),
         CrLfLines({"object Form1: TForm1", "  Left = 200", "  Caption = 'Main'",
                    "  Font.Style = [fsBold]", "  Lines.Strings = (", "    'one'", "    'two')",
                    "  object Button1: TButton", "    Left = 8", "    OnClick = Button1Click",
                    "  end", "end"})},
        {"integers_of_each_width_keep_their_sign",
         FormWith([](Builder& f) {
             f.Property("A").Int8(-128).Property("B").Int8(127).Property("C").Int16(-32768);
             f.Property("D").Int32(-2147483647 - 1).Property("E").Int32(2147483647);
         }),
         CrLfLines({"object Form1: TForm1", "  A = -128", "  B = 127", "  C = -32768",
                    "  D = -2147483648", "  E = 2147483647", "end"})},
        {"booleans_identifiers_and_extended",
         FormWith([](Builder& f) {
             f.Property("Visible").Boolean(false).Property("Enabled").Boolean(true);
             f.Property("Color").Ident("clBtnFace");
             f.Property("Ratio").Extended(true, 0x3FFF, 0xC000000000000000);
         }),
         CrLfLines({"object Form1: TForm1", "  Visible = False", "  Enabled = True",
                    "  Color = clBtnFace", "  Ratio = -1.5", "end"})},
        {"unnamed_component_has_no_colon",
         Builder().Header().Object("TForm1", "Form1").End().Object("TPanel").End().End().End().Bytes(),
         CrLfLines({"object Form1: TForm1", "  object TPanel", "  end", "end"})},
        {"children_nest_two_blanks_a_level",
         Builder().Header().Object("TForm1", "Form1").End()
             .Object("TPanel", "Panel1").Property("Top").Int8(1).End()
             .Object("TButton", "B").Property("Tag").Int8(2).End().End()
             .End().Object("TLabel", "L").End().End().End().Bytes(),
         CrLfLines({"object Form1: TForm1", "  object Panel1: TPanel", "    Top = 1",
                    "    object B: TButton", "      Tag = 2", "    end", "  end",
                    "  object L: TLabel", "  end", "end"})},
        {"strings_quote_runs_and_code_characters",
         FormWith([](Builder& f) {
             f.Property("Empty").String("").Property("Quote").String("'");
             f.Property("Mixed").String("it's\tx").Property("Ends").String("\r\nab\x1F");
             f.Property("High").String("\xE4\xFF\x80 z");
         }),
         CrLfLines({"object Form1: TForm1", "  Empty = ''", "  Quote = #39",
                    "  Mixed = 'it'#39's'#9'x'", "  Ends = #13#10'ab'#31",
                    "  High = '\xE4\xFF\x80 z'", "end"})},
        {"binary_rows_of_32_bytes_from_32_on",
         FormWith([&](Builder& f) {
             f.Property("B0").Binary("").Property("B31").Binary(b31);
             f.Property("B32").Binary(b32).Property("B33").Binary(b33);
         }),
         CrLfLines({"object Form1: TForm1", "  B0 = {}", "  B31 = {" + HexOf(b31) + "}",
                    "  B32 = {", "    " + HexOf(b32) + "}", "  B33 = {",
                    "    " + HexOf(b33.substr(0, 32)), "    " + HexOf(b33.substr(32)) + "}",
                    "end"})},
        {"sets_empty_and_joined",
         FormWith([](Builder& f) {
             f.Property("None").Set({}).Property("Two").Set({"akLeft", "akTop"});
         }),
         CrLfLines({"object Form1: TForm1", "  None = []", "  Two = [akLeft, akTop]", "end"})},
        {"lists_in_lists_indent_one_level_deeper",
         FormWith([&](Builder& f) {
             f.Property("Empty").ListBegin().End();
             f.Property("Outer").ListBegin().Int8(1).ListBegin().String("a").ListBegin().End().End();
             f.Binary(b32).End();
         }),
         CrLfLines({"object Form1: TForm1", "  Empty = ()", "  Outer = (", "    1", "    (",
                    "      'a'", "      ())", "    {", "      " + HexOf(b32) + "})", "end"})},
        {"properties_of_a_child_indent_with_it",
         Builder().Header().Object("TForm1", "Form1").End().Object("TMemo", "M")
             .Property("Lines.Strings").ListBegin().String("x").End().End().End().End()
             .Bytes(),
         CrLfLines({"object Form1: TForm1", "  object M: TMemo", "    Lines.Strings = (",
                    "      'x')", "  end", "end"})},
    };
}

class FormTextGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(FormTextGolden, text_form_matches_whole)
{
    const FormTextResult result = ConvertFormBytes(GetParam().form);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(FormConverter, FormTextGolden, testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FormConverter, resource_name_length_moves_the_signature)
{
    const std::string longName(60, 'N');
    const std::string form =
        Builder().Header(longName).Object("TForm1", "Form1").End().End().Bytes();
    EXPECT_TRUE(ConvertFormBytes(form).ok);
}

struct BadCase {
    const char* label;
    std::string form;
};

std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.label; }

std::string Nested(int components, int lists)
{
    Builder form;
    form.Header();
    for (int i = 0; i < components; ++i) form.Object("TPanel", "P").End();
    if (lists > 0) {
        form.Object("TForm1").Property("Deep");
        for (int i = 0; i < lists; ++i) form.ListBegin();
        for (int i = 0; i < lists; ++i) form.End();
        form.End().End();
    }
    for (int i = 0; i < components; ++i) form.End();
    return form.Bytes();
}

// One-byte list elements, each written on a line indented 62 levels.
std::string DeeplyIndentedList(int count)
{
    Builder form;
    form.Header();
    for (int i = 0; i < 60; ++i) form.Object("TPanel", "P").End();
    form.Object("TForm1").Property("Many").ListBegin();
    for (int i = 0; i < count; ++i) form.Boolean(false);
    form.End().End().End();
    for (int i = 0; i < 60; ++i) form.End();
    return form.Bytes();
}

std::vector<BadCase> BadCases()
{
    const std::string good = ButtonForm();
    std::string notFF = good, wrongType = good, noSignature = good;
    notFF[0] = '\x00';
    wrongType[1] = 11;
    noSignature[16] = 'X';  // "TFORM1" puts the signature at offset 16
    return {
        {"first_byte_not_FF", notFF},
        {"resource_type_not_raw_data", wrongType},
        {"signature_not_TPF0", noSignature},
        {"no_name_end_within_79_bytes", std::string("\xFF\x0A\x00", 3) + std::string(100, 'A')},
        {"text_form_saved_as_dfm", CrLfLines({"object Form1: TForm1", "end"})},
        {"empty_file", ""},
        {"type_byte_12", FormWith([](Builder& f) { f.Property("X").Byte(12).Int8(1); })},
        {"type_byte_255", FormWith([](Builder& f) { f.Property("X").Byte(255); })},
        {"property_without_value", FormWith([](Builder& f) { f.Property("X").End(); })},
        {"binary_count_beyond_data",
         FormWith([](Builder& f) { f.Property("X").Byte(10).Long(0xFFFFFFFF).Raw("ab"); })},
        {"string_longer_than_data", Builder().Header().Byte(200).Raw("TForm1").Bytes()},
        {"missing_end_byte", Builder().Header().Object("TForm1", "Form1").End().Bytes()},
        {"components_65_deep", Nested(kMaxFormNesting + 2, 0)},
        {"lists_thousands_deep", Nested(0, 5000)},
        {"components_thousands_deep", Nested(5000, 0)},
        {"text_past_its_bound", DeeplyIndentedList(1 << 20)},
    };
}

class FormTextRejects : public testing::TestWithParam<BadCase> {};

TEST_P(FormTextRejects, bad_stream_fails_with_invalid_stream_format)
{
    const FormTextResult result = ConvertFormBytes(GetParam().form);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Invalid stream format");
    EXPECT_TRUE(result.text.empty());
}

INSTANTIATE_TEST_SUITE_P(FormConverter, FormTextRejects, testing::ValuesIn(BadCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FormConverter, nesting_up_to_the_limit_converts)
{
    EXPECT_TRUE(ConvertFormBytes(Nested(kMaxFormNesting + 1, 0)).ok);
    // The property value of a child stands at level 2, the innermost list's elements deeper.
    EXPECT_TRUE(ConvertFormBytes(Nested(1, kMaxFormNesting - 2)).ok);
    EXPECT_FALSE(ConvertFormBytes(Nested(1, kMaxFormNesting - 1)).ok);
    EXPECT_TRUE(ConvertFormBytes(DeeplyIndentedList(1000)).ok);
}

TEST(FormConverter, truncated_stream_fails_cleanly_at_every_length)
{
    const std::string form = ButtonForm();
    for (std::size_t length = 0; length < form.size(); ++length)
        EXPECT_FALSE(ConvertFormBytes(form.substr(0, length)).ok) << "cut at " << length;
    EXPECT_TRUE(ConvertFormBytes(form).ok);
}

}  // namespace

namespace {

class FormTextFile : public testing::Test {
protected:
    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

    void Write(const char* name, const std::string& bytes) const { WriteFileBytes(PathOf(name), bytes); }
    std::string Read(const char* name) const { return ReadFileBytes(PathOf(name)); }

    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
    ShortText<128> formTextFileName_;
};

TEST_F(FormTextFile, text_is_written_beside_the_form_found_without_regard_to_case)
{
    Write("Main.dfm", ButtonForm());
    ASSERT_TRUE(ConvertFormToText(PathOf("main.DFM"), formTextFileName_));
    EXPECT_EQ(formTextFileName_.str(), PathOf("Main.SKT"));
    EXPECT_EQ(Read("Main.SKT"), ConvertFormBytes(ButtonForm()).text);
}

TEST_F(FormTextFile, failed_conversion_keeps_the_earlier_text_file)
{
    Write("Main.dfm", ButtonForm().substr(0, 40));
    Write("Main.SKT", "earlier text\r\n");
    EXPECT_FALSE(ConvertFormToText(PathOf("Main.dfm"), formTextFileName_));
    EXPECT_EQ(Read("Main.SKT"), "earlier text\r\n");
    EXPECT_EQ(Files(), (QStringList{"Main.SKT", "Main.dfm"}));
}

TEST_F(FormTextFile, form_saved_as_text_is_not_converted)
{
    Write("Text.dfm", CrLfLines({"object Form1: TForm1", "end"}));
    EXPECT_FALSE(ConvertFormToText(PathOf("Text.dfm"), formTextFileName_));
    EXPECT_EQ(Files(), QStringList{"Text.dfm"});
}

TEST_F(FormTextFile, text_file_name_past_its_field_writes_nothing)
{
    const QString deep = dir_.filePath(QString(130, QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkpath(deep));
    const std::string form = (deep + "/Main.dfm").toStdString();
    std::ofstream(form, std::ios::binary) << ButtonForm();
    EXPECT_FALSE(ConvertFormToText(form, formTextFileName_));
    EXPECT_EQ(QDir(deep).entryList(QDir::Files), QStringList{"Main.dfm"});
}

TEST_F(FormTextFile, missing_form_fails_but_names_the_text_file)
{
    EXPECT_FALSE(ConvertFormToText(PathOf("gone.dfm"), formTextFileName_));
    EXPECT_EQ(formTextFileName_.str(), PathOf("gone.SKT"));
    EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
