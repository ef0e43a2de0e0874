/*
 * Checks how lines of a form's text are normalised and how object headings are picked out of them.
 * ScanFormText fills three results in one call: the logical lines, the entries that end in a line
 * index, and the items as plain text. NormaliseFormLine is tested by itself, with no list around
 * it.
 */
#include "scrivora/source/form_scanner.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Entries(const TStringList& list) { return list.Strings(); }

// The text form of a small form with a child, a list and a set.
const std::vector<std::string> kFormText = {
    "object Form1: TForm1", "  Left = 200", "  Caption = 'Main'", "  Font.Style = [fsBold]",
    "  Lines.Strings = (", "    'one'", "    'two')", "  object Button1: TButton",
    "    Left = 8", "    OnClick = Button1Click", "  end", "end",
};

// Indentation goes, yet 'one' still starts with a blank, the one put before its quote. The number
// in an entry is a zero-based index into UnitLines: Button1 is the eighth line, hence 7.
TEST(FormScanner, text_form_becomes_logical_lines_and_object_entries)
{
    TStringList UnitLines, RoutineEntries;
    std::vector<std::string> items;
    ScanFormText(kFormText, false, UnitLines, RoutineEntries, items);
    EXPECT_EQ(Entries(UnitLines),
              (std::vector<std::string>{"object Form1 : TForm1 ", "Left = 200 ", "Caption = ' Main ' ",
                                        "Font.Style = [fsBold] ", "Lines.Strings = ( ", " ' one ' ",
                                        " ' two ' ) ", "object Button1 : TButton ", "Left = 8 ",
                                        "OnClick = Button1Click ", "end ", "end "}));
    EXPECT_EQ(Entries(RoutineEntries),
              (std::vector<std::string>{"object form1 : tform1 |0", "object button1 : tbutton |7"}));
    EXPECT_EQ(items, (std::vector<std::string>{"object form1 : tform1", "object button1 : tbutton"}));
}

TEST(FormScanner, lower_switch_lower_cases_the_lines)
{
    TStringList UnitLines, RoutineEntries;
    std::vector<std::string> items;
    // Caption opens no object, so its line is kept while items stays empty.
    ScanFormText({"  Caption = 'Main'"}, true, UnitLines, RoutineEntries, items);
    EXPECT_EQ(Entries(UnitLines), std::vector<std::string>{"caption = ' main ' "});
    EXPECT_TRUE(items.empty());
}

TEST(FormScanner, form_table_differs_from_the_unit_table)
{
    const struct {
        const char* line;
        const char* logical;
    } cases[] = {
        {"Caption = '{'", "Caption = '{' "},          // quoted brace closed up again
        {"Hint = '(*'", "Hint = '(*' "},              // quoted comment opener likewise
        {"X = a) ;", "X = a ) ; "},                   // ") ;" is joined before blanks shrink
        {"Items = 'a','b'", "Items = ' a ' , ' b ' "},  // no joining of a quoted comma
        {"{@newpage}", " @@@@@ "},
        {"a\t\t\t\t\t\t\tb", "a b "},
        {"", " "},
    };
    for (const auto& c : cases) EXPECT_EQ(NormaliseFormLine(c.line, false), c.logical) << c.line;
}

TEST(FormScanner, long_line_keeps_255_characters)
{
    // A full line leaves no room for the closing blank that shorter lines get, so it comes back
    // unchanged.
    const std::string line(255, 'x');
    EXPECT_EQ(NormaliseFormLine(line, false), line);
}

}  // namespace
