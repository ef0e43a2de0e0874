// Units with "//" comments, braces and quotes in strings and comments, and records inside
// class declarations, scanned as the main window scans them and printed with the keyword
// rules and the block diagram: the comments are drawn as comments, and the routines keep
// their rows, columns, brackets and index entries.
#include "listing_fixture.h"

#include "listing/unit_listing_page.h"

#include "source/reserved_words.h"
#include <algorithm>

namespace {

class UnitPageCommentsTest : public ListingTest {
protected:
    UnitPageCommentsTest()
    {
        options.LineNo = 1;
        options.Blocks = 1;
        options.Spacer = 1;
        options.Bold = 1;
        options.Reserve = 1;
        listing.ReservedWords.assign(kStartReservedWords.begin(), kStartReservedWords.end());
        model.ListingFileName = "c:\\ledger\\holder.pas";
    }

    // The unit, scanned and printed page by page, then its index entries.
    std::string Printed(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        ListUnitText(text);
        return DescribeUnitRun(page);
    }

    std::vector<std::string> Index() const { return model.IndexEntries.Strings(); }

    const ListingPageRoutine page = PrintPreview2PrintPage;
};

std::vector<RecordedText> AllRuns(const std::vector<RecordedPage>& pages)
{
    std::vector<RecordedText> runs;
    for (const RecordedPage& drawn : pages) runs.insert(runs.end(), drawn.texts.begin(), drawn.texts.end());
    return runs;
}

// Three routines, the first holding a string with an opening brace or parenthesis-star in it.
std::vector<std::string> ThreeRoutines(const std::string& text)
{
    return {"unit holder;", "interface", "implementation", "procedure First;", "var s: string;", "begin",
            "  s := '" + text + " x';", "  if s <> '' then begin", "    s := '';", "  end;", "end;", "",
            "procedure Second;", "begin", "  try", "    Second;", "  finally", "    First;", "  end;", "end;", "",
            "function Third: Integer;", "begin", "  Result := 3;", "end;", "", "end."};
}

const std::vector<std::string> kThreeEntries{"First%procedure%holder.pas%1%9", "Second%procedure%holder.pas%1%20",
                                             "Third%function%holder.pas%1%31"};

// The description of a printed unit with the runs of one word drawn as another.
std::string WithRunText(std::string printed, const std::string& word, const std::string& instead)
{
    const std::string run = "\"" + word + " \"", other = "\"" + instead + " \"";
    for (std::size_t at = printed.find(run); at != std::string::npos; at = printed.find(run, at + other.size()))
        printed.replace(at, run.size(), other);
    return printed;
}

TEST_F(UnitPageCommentsTest, words_of_a_line_comment_are_drawn_as_comment_and_keep_their_case)
{
    Printed({"implementation", "procedure Post; // Do not quote object", "begin",
             "  x := 1; // then begin the loop; end of story", "end;"});
    const std::vector<RecordedText> runs = AllRuns(DrawnPages());
    for (const char* word : {"// ", "Do ", "not ", "quote ", "object ", "then ", "begin ", "the ", "loop; ", "end ",
                             "of ", "story "}) {
        const auto found = std::find_if(runs.begin(), runs.end(), [&](const RecordedText& run) {
            return run.text == word && FontRole(run) == "comment";
        });
        EXPECT_NE(found, runs.end()) << word;
    }
    for (const RecordedText& run : runs) {
        EXPECT_NE(run.text, "NOT ");
        EXPECT_NE(run.text, "OBJECT ");
    }
    // The routine's name is in the routine-name font, its body one step in, its end where
    // its begin stands.
    EXPECT_EQ(FontRole(RunsWithText(DrawnPages()[0], "Post; ").at(0)), "proc");
    EXPECT_EQ(RunsWithText(DrawnPages()[0], "x ").at(0).topLeft.x(), 315);
    EXPECT_EQ(RunsWithText(DrawnPages()[0], "END; ").at(0).topLeft.x(), 270);
}

// A brace or a parenthesis-star in a string opens no comment: the unit prints exactly as the
// same unit with letters of the same width in its place.
TEST_F(UnitPageCommentsTest, routines_after_a_brace_in_a_string_keep_their_rows_brackets_and_entries)
{
    for (const auto& [opener, letters] : {std::pair<std::string, std::string>{"{", "Q"}, {"(*", "QQ"}}) {
        SCOPED_TRACE(opener);
        const std::string withLetters = Printed(ThreeRoutines(letters));
        EXPECT_EQ(Index(), kThreeEntries);
        const std::string printed = Printed(ThreeRoutines(opener));
        EXPECT_EQ(Index(), kThreeEntries);
        EXPECT_EQ(WithRunText(printed, opener, letters), withLetters);
    }
}

// The same for a "//" comment on the unit's first line.
TEST_F(UnitPageCommentsTest, brace_in_the_first_line_comment_leaves_the_index_whole)
{
    const auto unit = [](const std::string& brace, const std::string& parenStar) {
        std::vector<std::string> lines = ThreeRoutines("Q");
        lines.insert(lines.begin(), "// TODO: " + brace + " the holder's " + parenStar + " fields");
        return lines;
    };
    const std::string withLetters = Printed(unit("Q", "QQ"));
    const std::string printed = Printed(unit("{", "(*"));
    EXPECT_EQ(Index(), (std::vector<std::string>{"First%procedure%holder.pas%1%11", "Second%procedure%holder.pas%1%22",
                                                 "Third%function%holder.pas%1%33"}));
    EXPECT_EQ(WithRunText(WithRunText(printed, "{", "Q"), "(*", "QQ"), withLetters);
}

// A record field of a class ends at its own end: the method declared after it is no heading,
// in the interface and in the implementation, and the index lists each routine once.
TEST_F(UnitPageCommentsTest, record_field_of_a_class_leaves_its_methods_declarations)
{
    Printed({"unit holder;", "interface", "type", "  TShape = record", "    Kind: Byte;", "    case Byte of",
             "      0: (Radius: Integer);", "  end;", "  THolder = class(TObject)", "  private",
             "    FData: record case Boolean of", "      True: (A: Integer);", "      False: (B: Word);", "    end;",
             "    FPair: packed record L, R: Integer; end;", "    procedure Hidden;", "  public",
             "    function Shown: Integer;", "  end;", "implementation", "type", "  TLocal = class",
             "    FCell: record X: Integer; end;", "    procedure Hidden;", "  end;", "procedure THolder.Hidden;",
             "begin", "end;", "function THolder.Shown: Integer;", "begin", "  Result := 1;", "end;",
             "procedure TLocal.Hidden;", "begin", "end;", "end."});
    EXPECT_EQ(Index(), (std::vector<std::string>{"Hidden (THolder)%procedure%holder.pas%1%36",
                                                 "Shown (THolder)%function%holder.pas%1%41",
                                                 "Hidden (TLocal)%procedure%holder.pas%1%47"}));
    const RecordedPage& first = DrawnPages()[0];
    for (std::size_t declared : {0u, 1u}) {
        EXPECT_EQ(RunsWithText(first, "PROCEDURE ").at(declared).topLeft.x(), 315) << declared;
        EXPECT_EQ(FontRole(RunsWithText(first, "Hidden; ").at(declared)), "base") << declared;
    }
}

} // namespace
