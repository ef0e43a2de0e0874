/*
 * Checks how the source lines of selected routines are gathered into a listing. A selected item is
 * looked up among the entries, the index in the entry gives the first line, and lines are taken up
 * to the next heading. For a unit, the tail is then trimmed back to an "end;" line; for a form,
 * switched by isForm, that trimming is left out. Two tests feed the lists from ScanFormText, so
 * both sides must agree on the format of an entry.
 */
#include "scrivora/source/form_scanner.h"
#include "scrivora/source/routine_selection.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TStringList ListOf(const Lines& lines)
{
    TStringList list;
    for (const std::string& line : lines) list.Add(line);
    return list;
}

Lines Collect(const Lines& unitLines, const Lines& entries, const Lines& selected,
              bool isForm = false)
{
    TStringList listing;
    CollectRoutineLines(selected, ListOf(entries), ListOf(unitLines), isForm, listing);
    return listing.Strings();
}

const Lines kUnit = {
    "implementation ",     // 0
    "procedure a; ",       // 1
    "begin ",              // 2
    "end;  ",              // 3
    " ",                   // 4
    "function b : integer; ",  // 5
    "begin ",              // 6
    "result := 1; ",       // 7
    "end;  ",              // 8
    "end. ",               // 9
    " ",                   // 10
};
// The number after the bar is the heading's index in kUnit. The text before it ends in a blank
// that the selected item lacks, and the two still have to match.
const Lines kUnitEntries = {"procedure a; |1", "function b : integer; |5"};

TEST(RoutineSelection, routines_follow_the_pick_list_order_not_the_source)
{
    EXPECT_EQ(Collect(kUnit, kUnitEntries, {"function b : integer;", "procedure a;"}),
              (Lines{"function b : integer; ", "begin ", "result := 1; ", "end;  ", " ",
                     "procedure a; ", "begin ", "end;  ", " "}));
}

TEST(RoutineSelection, next_heading_is_dropped_but_short_blank_line_stays)
{
    const Lines unit = {"procedure foo; ", "begin ", "end;  ", " ", "procedure bar; "};
    EXPECT_EQ(Collect(unit, {"procedure foo; |0", "procedure bar; |4"}, {"procedure foo;"}),
              (Lines{"procedure foo; ", "begin ", "end;  ", " "}));
}

TEST(RoutineSelection, nothing_selected_or_unmatched_items_add_nothing)
{
    EXPECT_TRUE(Collect(kUnit, kUnitEntries, {}).empty());
    EXPECT_TRUE(Collect(kUnit, kUnitEntries, {"procedure missing;"}).empty());
    // An index that is no number, is negative or lies past the last line makes the item add
    // nothing.
    EXPECT_TRUE(Collect(kUnit, {"procedure a; |x", "procedure a; |-1"}, {"procedure a;"}).empty());
    EXPECT_TRUE(Collect(kUnit, {"procedure a; |99"}, {"procedure a;"}).empty());
}

TEST(RoutineSelection, heading_inside_a_comment_block_does_not_stop)
{
    const Lines unit = {"procedure x; ", "{ old version: ", "procedure y; ", "gone } ",
                        "begin ", "end;  ", "procedure z; "};
    EXPECT_EQ(Collect(unit, {"procedure x; |0"}, {"procedure x;"}),
              (Lines{"procedure x; ", "{ old version: ", "procedure y; ", "gone } ", "begin ",
                     "end;  "}));
}

TEST(RoutineSelection, equal_headings_both_take_the_first_routine)
{
    const Lines unit = {"procedure p; ", "begin one; ", "end;  ", "procedure p; ", "begin two; ",
                        "end;  "};
    EXPECT_EQ(Collect(unit, {"procedure p; |0", "procedure p; |3"}, {"procedure p;", "procedure p;"}),
              (Lines{"procedure p; ", "begin one; ", "end;  ", "procedure p; ", "begin one; ",
                     "end;  "}));
}

// With both selected, trimming after b drops "procedure c; ", keeps "end ", drops "push ax ",
// keeps "asm ", drops b's own heading and stops at the "end;  " that belongs to a. With b alone
// there is no such line, so the trimming runs to the start of the listing.
TEST(RoutineSelection, routine_without_end_semicolon_trims_back_to_an_earlier_end)
{
    const Lines unit = {"procedure a; ", "begin ", "end;  ", "procedure b; ", "asm ",
                        "push ax ", "end ", "procedure c; "};
    const Lines entries = {"procedure a; |0", "procedure b; |3", "procedure c; |7"};
    // Lines under four characters ("end", "asm") survive and the walk goes on past them.
    EXPECT_EQ(Collect(unit, entries, {"procedure a;", "procedure b;"}),
              (Lines{"procedure a; ", "begin ", "end;  ", "asm ", "end "}));
    EXPECT_EQ(Collect(unit, entries, {"procedure b;"}), (Lines{"asm ", "end "}));
}

// A form's objects end in "end": the routine rule would leave only those "end" lines.
TEST(RoutineSelection, selected_form_object_keeps_its_own_lines)
{
    TStringList unitLines, entries;
    std::vector<std::string> items;
    ScanFormText({"object Form1: TForm1", "  Left = 200", "  object Button1: TButton",
                  "    Left = 8", "  end", "end"},
                 false, unitLines, entries, items);
    TStringList listing;
    CollectRoutineLines({"object button1 : tbutton"}, entries, unitLines, true, listing);
    // No object follows Button1, so the walk runs to the last line and takes the form's own "end "
    // too. Form1 stops at the heading of Button1 and so shows no "end " at all.
    EXPECT_EQ(listing.Strings(), (Lines{"object Button1 : TButton ", "Left = 8 ", "end ", "end "}));
    listing.Clear();
    CollectRoutineLines({"object form1 : tform1"}, entries, unitLines, true, listing);
    EXPECT_EQ(listing.Strings(), (Lines{"object Form1 : TForm1 ", "Left = 200 "}));
}

// Rows of binary data open with a "{" that ends its line and close with "... }".
TEST(RoutineSelection, form_object_with_binary_data_stops_at_the_next_object)
{
    TStringList unitLines, entries;
    std::vector<std::string> items;
    ScanFormText({"object Form1: TForm1", "  object Image1: TImage", "    Picture.Data = {",
                  "      00112233", "      4455}", "  end", "  object Label1: TLabel",
                  "    Caption = 'x { y'", "  end", "  object Edit1: TEdit", "  end", "end"},
                 false, unitLines, entries, items);
    TStringList listing;
    CollectRoutineLines({"object image1 : timage", "object label1 : tlabel"}, entries, unitLines,
                        true, listing);
    // Image1 ends at Label1 because the brace of its data was closed. The brace in the caption has
    // text after it and opens no block; if it did, the heading of Edit1 would not end Label1.
    EXPECT_EQ(listing.Strings(),
              (Lines{"object Image1 : TImage ", "Picture.Data = { ", "00112233 ", "4455 } ", "end ",
                     "object Label1 : TLabel ", "Caption = ' x { y ' ", "end "}));
}

}  // namespace
