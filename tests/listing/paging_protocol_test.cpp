// The paging protocol every page routine follows, with a page routine of the test's own that
// lays out a fixed number of lines per page: the last possible page, pages beyond it, and a
// layout pass that fails half-way.
#include "listing_fixture.h"

#include "listing/page_geometry.h"
#include "listing/paging_protocol.h"

#include "preview/special_canvas.h"
#include "support/answering_message_box.h"

#include <stdexcept>

namespace {

class PagingProtocolTest : public ListingTest {
protected:
    // A listing of lineCount lines, linesPerPage on every page, each page naming its first
    // line. Each page call moves the cursor and changes the canvas font, as real pages do.
    ListingPageRoutine Routine(std::int32_t lineCount, std::int32_t linesPerPage = 1)
    {
        // Capturing this, not the counters' values, lets a test change failOnPage after the
        // routine is made.
        return [this, lineCount, linesPerPage](TListingContext& context, TPageInfo& Info, TSpecialCanvas& canvas) {
            TPageLayout layout;
            layout.LineCount = lineCount;
            layout.Prepare = [&] { PreparePageGeometry(context, canvas); };
            layout.LayOut = [&](TNEWPageInfo& info, std::int16_t page) {
                ++layOutCalls;
                // DrawPass 0 is the measuring pass, so a page set to fail does so only while it is
                // measured on the way to a later one.
                if (info.DrawPass == 0 && page == failOnPage) throw std::runtime_error("layout failed");
                if (info.DrawPass == 1)
                    canvas.TextOut(context.State.LeftMargin, context.State.CursorY,
                                   "line " + std::to_string(context.State.CurrentLine));
                // Font and cursor are left spoiled on purpose: a protocol that did not restore
                // them after measuring would draw the page asked for in the wrong font and place.
                canvas.SetFont(headerFont);
                context.State.CursorX = 1234;
                context.State.CursorY = 2345;
                // The minimum stops a short last page at lineCount, so the start recorded for the
                // page after it is the line count itself.
                context.State.CurrentLine = std::min(context.State.CurrentLine + linesPerPage, lineCount);
            };
            RunListingPage(context, Info, canvas, layout);
        };
    }

    int layOutCalls = 0;
    std::int16_t failOnPage = 0;
};

TEST_F(PagingProtocolTest, no_page_writes_past_the_500_entries_and_a_cut_listing_is_reported)
{
    struct Row {
        const char* label;
        std::int32_t lines;
        std::vector<std::int16_t> pages;   // asked for in this order in one run
        bool lastPage, cut;
        std::int16_t maxLaidOut;
        int layOutCalls;
    };
    // Asking for page 500 first costs 499 measuring calls and one drawing call. In the last row
    // pages 1 and 2 are then only drawn, as their starts are known, which makes 502. MaxLaidOut is
    // the highest page whose start is known, so a one-page listing gives 2, and it stops at 500.
    const Row rows[] = {
        {"500 pages end on page 500", 500, {500}, true, false, 500, 500},
        {"600 lines are cut at page 500", 600, {500}, true, true, 500, 500},
        {"page 501 asked for first", 600, {501}, true, false, 1, 0},
        {"go to 999 in a one-page listing", 1, {1, 999}, true, false, 2, 1},
        {"page 0", 3, {0}, true, false, 1, 0},
        {"the highest page number there is", 3, {1, 32767}, true, false, 2, 1},
        {"a cut listing drawn again from its start", 600, {500, 1, 2}, false, true, 500, 502},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        info = BeginRun();
        layOutCalls = 0;
        const ListingPageRoutine routine = Routine(row.lines);
        for (const std::int16_t page : row.pages) MeasurePage(routine, page);
        EXPECT_EQ(Info().LastPage, row.lastPage);
        EXPECT_EQ(Info().ListingCut, row.cut);
        EXPECT_EQ(Info().MaxLaidOut, row.maxLaidOut);
        EXPECT_EQ(Info().DrawPass, 1);
        EXPECT_EQ(Info().PageNumber, row.pages.back());
        EXPECT_EQ(layOutCalls, row.layOutCalls);
        EXPECT_EQ(Info().StartLine[1], 0);
        // With one line on a page, page 500 starts at line index 499.
        if (row.maxLaidOut == 500) EXPECT_EQ(Info().StartLine[500], 499);

        AnsweringMessageBox boxes;
        PrintPreview1EndPrint(info);
        // Ending the run clears the caller's pointer, so each row has to begin a run of its own.
        EXPECT_EQ(info, nullptr);
        ASSERT_EQ(boxes.Shown().size(), row.cut ? 1u : 0u);
        if (row.cut) EXPECT_EQ(boxes.Shown()[0].text, "The listing is longer than 500 pages: it ends at page 500.");
    }
}

TEST_F(PagingProtocolTest, a_failed_layout_pass_leaves_the_run_ready_for_the_next_page)
{
    const ListingPageRoutine routine = Routine(100, 10);
    DrawPage(routine, 1);
    // Page 2 of an undisturbed run, kept to compare with the one drawn after the failure.
    const std::string pageTwo = DescribePage(DrawPage(routine, 2));
    info = BeginRun();
    DrawPage(routine, 1);
    failOnPage = 4;
    TSpecialCanvas canvas("Print");
    canvas.BeginPrinting();
    // Gives the cursor position that the routine's own Prepare will set again, so the values read
    // next are the ones expected after the throw.
    PreparePageGeometry(listing, canvas);
    const std::int16_t cursorX = listing.State.CursorX, cursorY = listing.State.CursorY;
    info->PageNumber = 6;
    // Page 1 is drawn already, so asking for page 6 measures pages 2 and 3 and fails on 4. The
    // start of page 4 was recorded when page 3 ended, hence MaxLaidOut 4.
    EXPECT_THROW(routine(listing, *info, canvas), std::runtime_error);
    EXPECT_EQ(Info().DrawPass, 1);
    EXPECT_EQ(Info().PageNumber, 6);
    EXPECT_EQ(listing.State.CursorX, cursorX);
    EXPECT_EQ(listing.State.CursorY, cursorY);
    EXPECT_TRUE(TSpecialCanvas::FontsEqual(canvas.Font, baseFont));
    EXPECT_EQ(Info().MaxLaidOut, 4) << "the pages laid out before the failure keep their places";

    failOnPage = 0;
    EXPECT_EQ(DescribePage(DrawPage(routine, 2)), pageTwo);
    DrawPage(routine, 6);
    EXPECT_EQ(Info().StartLine[7], 60);
}

} // namespace
