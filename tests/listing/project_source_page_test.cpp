#include "listing_fixture.h"

#include "listing/project_source_page.h"

namespace {

class ProjectSourcePageTest : public ListingTest {
protected:
    ProjectSourcePageTest()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 700; ++i)
            lines.push_back(i % 9 == 4 ? std::string(40, 'w') + " uses forms , sysutils , classes , dialogs , stdctrls ;"
                                       : "  line " + std::to_string(i) + " := value ;");
        SetLines(model.ProjectSourceLines, lines);
    }
    ListingPageRoutine page = PrintPreview1PrintPage;
};

TEST_F(ProjectSourcePageTest, page_asked_for_first_is_the_page_drawn_in_order)
{
    for (std::int16_t p = 1; p <= 7; ++p) DrawPage(page, p);
    const std::string inOrder = DescribePage(DrawnPages().back());
    const std::int32_t nextInOrder = Info().StartLine[8];

    info = BeginRun();
    const std::string direct = DescribePage(DrawPage(page, 7));
    EXPECT_EQ(direct, inOrder);
    EXPECT_EQ(Info().MaxLaidOut, 8);
    EXPECT_EQ(Info().StartLine[8], nextInOrder);
    EXPECT_EQ(Info().DrawPass, 1);
}

TEST_F(ProjectSourcePageTest, last_page_ends_at_the_line_count)
{
    const int pages = DrawAllPages(page);
    EXPECT_TRUE(Info().LastPage);
    EXPECT_EQ(Info().StartLine[static_cast<std::size_t>(pages + 1)], 700);
}

TEST_F(ProjectSourcePageTest, empty_project_gives_one_page_with_header_and_footer)
{
    model.ProjectSourceLines.Clear();
    EXPECT_EQ(DrawAllPages(page), 1);
    const RecordedPage& drawn = DrawnPages().back();
    ASSERT_EQ(drawn.texts.size(), 3u);
    EXPECT_EQ(drawn.texts[0].text, "c:\\projects\\ledger.dpr");
    EXPECT_EQ(drawn.texts[1].text, "1 January 2027");
    EXPECT_EQ(drawn.texts[2].text, "Project Listing");
}

} // namespace
