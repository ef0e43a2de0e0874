// Settings out of range and project files at the edges of what a project file can be: the
// project source still prints, ends, and lists every word once, in order, between its
// header and its footer.
#include "listing_run_fixture.h"

#include "platform/application_errors.h"
#include "scrivora/source/text_helpers.h"


namespace {

std::vector<std::string> Statements(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("  Total := Total + Item" + std::to_string(i) + ";");
    return lines;
}

std::string Constants(std::size_t length)
{
    std::string text;
    for (int value = 0; text.size() < length; ++value) text += std::to_string(value) + " , ";
    return text.substr(0, length);
}

class ListingBadInput : public ListingRunTest {
protected:
    void SetUp() override {}   // each case starts the program on its own settings

    void StartWith(const std::string& ini)
    {
        settings = ini;
        ListingRunTest::SetUp();
    }

    void WriteProject(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteFileBytes(Path("edge.dpr"), text);
        DocForm->ParseDpr(Path("edge.dpr"));
    }

    static std::size_t HeaderTextCount(const RecordedPage& page)
    {
        std::size_t count = 0;
        while (count < page.texts.size() && page.texts[count].topLeft.y() == page.texts.front().topLeft.y()) ++count;
        return count;
    }

    // Prints the project source and checks every page; the words printed, in order.
    std::vector<std::string> PrintedWords()
    {
        CallShowingExceptions([] { DocForm->PrintProjMenuClick(); });
        std::vector<std::string> words;
        if (printer->Jobs().size() != 1) {
            ADD_FAILURE() << printer->Jobs().size() << " jobs";
            return words;
        }
        const std::vector<RecordedPage>& pages = printer->Jobs().back().pages;
        std::string pieces;
        EXPECT_GE(pages.size(), 1u);
        EXPECT_LE(pages.size(), 500u);
        for (const RecordedPage& page : pages) {
            if (page.texts.size() < 3) {
                ADD_FAILURE() << "a page without its header and footer";
                continue;
            }
            // The header row: the project file at the left and the date at the right, or, in a
            // font too large for both, what fits of the date.
            const std::size_t body = HeaderTextCount(page);
            if (body == 2) EXPECT_EQ(page.texts.front().text, DocForm->MainFileName.str());
            else EXPECT_EQ(body, 1u);
            EXPECT_EQ(page.texts.back().text, "Project Listing");
            for (std::size_t k = body; k + 1 < page.texts.size(); ++k) {
                // A piece of a word cut over rows ends without a blank; the next piece goes on with it.
                pieces += page.texts[k].text;
                if (pieces.empty() || pieces.back() != ' ') continue;
                for (const std::string& word : WordsOf(pieces)) words.push_back(word);
                pieces.clear();
            }
        }
        return words;
    }

    // The words of the project lines as the project reader kept them.
    static std::vector<std::string> SourceWords()
    {
        std::vector<std::string> words;
        for (const std::string& line : DocForm->ProjectSourceLines.Strings())
            for (const std::string& word : WordsOf(TrimText(line))) words.push_back(word);
        return words;
    }
};

TEST_F(ListingBadInput, settings_out_of_range_and_edge_projects_still_print_every_word)
{
    struct Row {
        const char* label;
        std::string ini;
        std::vector<std::string> project;
        std::size_t pages = 0;          // 0: any count from 1 to 500
        bool cut = false;
    };
    const std::string margins = "[Margins]\r\nTop=1\r\nBottom=0\r\nLeft=0\r\nRight=0\r\n";
    const Row rows[] = {
        {"negative options", "[Margins]\r\nTop=-3\r\nBottom=-1\r\nLeft=-9\r\nRight=-2\r\nSpace=-1\r\nIndent=-4\r\n"
                             "[Header]\r\nBorder=-5\r\n[Switch]\r\nFooter=-1\r\n[Main]\r\nMeasure=-1\r\n",
         Statements(300)},
        {"huge options", "[Margins]\r\nTop=99999\r\nBottom=2147483647\r\nLeft=65536\r\nRight=40000\r\nSpace=70000\r\n"
                         "[Header]\r\nBorder=123456\r\n[Switch]\r\nFooter=99999\r\n[Main]\r\nMeasure=65536\r\n",
         Statements(300)},
        {"options that are no numbers", "[Margins]\r\nTop=abc\r\nSpace=double\r\n[Header]\r\nBorder=two\r\n",
         Statements(300)},
        {"spacing 7 before any valid spacing", margins + "Space=7\r\n", Statements(54 * 3), 3},
        {"font sizes of 0 and below", "[Fonts]\r\nBSize=0\r\nHSize=-12\r\n" + margins, Statements(300)},
        {"font sizes whose heights wrap round", "[Fonts]\r\nBSize=30000\r\nHSize=32767\r\n" + margins, Statements(300)},
        // Its words are cut over rows, one row a page.
        {"a font too large for a line on a page", "[Fonts]\r\nBSize=400\r\nHSize=200\r\n" + margins, Statements(5), 45},
        {"a font the system does not have", "[Fonts]\r\nBName=No Such Face\r\n" + margins, Statements(300)},
        {"a project of 0 lines", margins, {}, 1},
        {"one line of 255 characters", margins, {Constants(255)}, 1},
        {"one word of 255 characters", margins, {std::string(255, 'w')}, 1},
        {"20,000 lines", margins, Statements(20000), 364},
        {"20,000 lines double spaced: cut at page 500", margins + "Space=2\r\n", Statements(20000), 500, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        StartWith(row.ini);
        WriteProject(row.project);
        const std::size_t messagesBefore = messages.Shown().size();
        const std::vector<std::string> printed = PrintedWords();
        if (row.pages) EXPECT_EQ(printer->Jobs().back().pages.size(), row.pages);
        const std::vector<MessageBoxRequest> shown(messages.Shown().begin() + static_cast<std::ptrdiff_t>(messagesBefore),
                                                   messages.Shown().end());
        const std::vector<std::string> source = SourceWords();
        if (row.cut) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "The listing is longer than 500 pages: it ends at page 500.");
            ASSERT_LT(printed.size(), source.size());
            EXPECT_EQ(printed, std::vector<std::string>(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(printed.size())));
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(printed, source);
        }
        CloseAndFree();
    }
}

// A Left of the settings file that no table has gives a left margin of 0, which the printable
// area then sets: the row numbers of a printed unit still stand on the printable area, with
// the text moved right by what they lack.
TEST_F(ListingBadInput, unit_printed_with_no_left_margin_keeps_its_row_numbers_on_the_printable_area)
{
    StartWith("[Margins]\r\nTop=1\r\nBottom=0\r\nLeft=9\r\nRight=0\r\nSpace=2\r\n"
              "[Switch]\r\nLineNo=1\r\nHeader=1\r\nFooter=1\r\n");
    OpenProject("lists", "ledger.dpr");
    Highlight(0);
    CallShowingExceptions([] { DocForm->PrintUnitMenu->trigger(); });
    ASSERT_EQ(printer->Jobs().size(), 1u);
    const int printableLeft = printer->Geometry().printable.left();
    std::size_t numbers = 0;
    for (const RecordedPage& page : printer->Jobs().back().pages)
        for (const RecordedText& run : page.texts) {
            EXPECT_GE(run.topLeft.x(), printableLeft) << run.text;
            numbers += run.text.back() == ':';
        }
    EXPECT_GT(numbers, 10u);
    CloseAndFree();
}

} // namespace
