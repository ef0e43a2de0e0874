// The preview window on a recording printer: pages, pagination, zoom, panning, the two-page
#include "recording_printer.h"
// view, the grid, the hint line and the window's run inside TPrintPreview::Preview.
#include "test_page_source.h"

#include "preview/go_page_form.h"
#include "preview/paint_box.h"
#include "preview/preview_exceptions.h"
#include "preview/preview_form.h"
#include "preview/preview_host.h"
#include "preview/print_preview.h"
#include "preview/special_canvas.h"

#include "platform/explorer_button.h"
#include "platform/print_dialogs.h"
#include "platform/recording_device.h"
#include "platform/screen_cursors.h"
#include "support/answering_message_box.h"
#include "support/send_input.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// The source records the mode of each request, which lets the tests tell pages drawn for the
// window from pages that were merely paginated.
constexpr std::uint8_t kPreview = TSpecialCanvas::kPreviewMode, kMeasure = TSpecialCanvas::kMeasureMode;

// Both ends are included, so Pages(2, 9) holds eight numbers; a last page below the first gives an
// empty list.
std::vector<std::int16_t> Pages(int first, int last)
{
    std::vector<std::int16_t> pages(std::max(0, last - first + 1));
    std::iota(pages.begin(), pages.end(), static_cast<std::int16_t>(first));
    return pages;
}

// Handling one event can post others, such as a layout change that leads to a paint, so a single
// round may not be enough.
void Settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A preview window wired to the test page source on a 300 dpi Letter printer, its run begun
// as RunPreview begins it; shown only by the tests that need it on screen.
class PreviewFormTest : public ::testing::Test {
protected:
    // Stands in for the start of TPrintPreview::Preview: the handlers are copied to the form and
    // the begin event is called by hand. The form itself is a member and so already exists before
    // the printer and host are installed here.
    void SetUp() override
    {
        printer = &UseRecordingPrinter();
        SetPreviewHost(&host);
        source.Attach(preview);
        form.OnBeginPrint = preview.OnBeginPrint;
        form.OnPrintPage = preview.OnPrintPage;
        form.OnEndPrint = preview.OnEndPrint;
        form.OnBeginPrint(form.PageInfo);
    }
    // The host is a member of the fixture, so the global pointer to it has to be cleared before
    // the fixture is destroyed.
    void TearDown() override { SetPreviewHost(nullptr); }

    // A form that is not shown gets no paint events, so tests that skip this call see just the
    // requests their own calls cause.
    void Show(QSize size = {900, 700})
    {
        form.resize(size);
        ShowAndSettle(form);
        Settle();
    }

    RecordingPrintDevice* printer = nullptr;
    TPreviewState host;
    AnsweringMessageBox boxes;
    TestPageSource source;
    TPrintPreview preview;
    TPreviewForm form;
};

TEST_F(PreviewFormTest, jumps_paginate_only_the_pages_above_the_highest_rendered_and_clamp_to_the_document)
{
    source.lastPage = 3;
    form.GotoPage(1);
    EXPECT_TRUE(source.requests.empty()) << "page 1 needs no pagination";
    form.HighestPage = 1;   // page 1 has been shown

    form.GotoPage(10);
    // A jump to page 10 measures the pages before it and leaves page 10 itself to be drawn. Page 3
    // reports the end on the way, which sets KnownLastPage and pulls CurrentPage back to 3.
    EXPECT_EQ(source.PagesIn(kMeasure), Pages(2, 9)) << "pages after the last are still asked for";
    EXPECT_EQ(form.KnownLastPage, 3);
    EXPECT_EQ(form.CurrentPage, 3);

    source.requests.clear();
    form.GotoPage(2);
    EXPECT_TRUE(source.requests.empty()) << "pages already rendered are not paginated again";
    EXPECT_EQ(form.CurrentPage, 2);
    // Zero is clamped up to page 1, whereas -1 asks for the last page, as later tests do.
    form.GotoPage(0);
    EXPECT_EQ(form.CurrentPage, 1);
    EXPECT_TRUE(form.HintLabel->text().isEmpty());
}

TEST_F(PreviewFormTest, the_last_page_is_found_by_paginating_upward_until_a_page_reports_it)
{
    source.lastPage = 7;
    form.GoLastPage();
    // Unlike a jump to a number, this search measures the last page too, since a page has to be
    // run before it can report that it is the last.
    EXPECT_EQ(source.PagesIn(kMeasure), Pages(1, 7));
    EXPECT_EQ(form.CurrentPage, 7);
    EXPECT_EQ(form.KnownLastPage, 7);
    EXPECT_EQ(form.HighestPage, 7);

    form.NextPage();
    EXPECT_EQ(form.CurrentPage, 8) << "stepping does not check; the menu is disabled on the last page";
    form.FirstPage();
    form.PriorPage();
    EXPECT_EQ(form.CurrentPage, 1);
}

TEST_F(PreviewFormTest, a_document_that_never_reports_its_last_page_stops_at_page_32767_with_a_message)
{
    // Page numbers start at 1, so 0 matches none and the source never reports an end; without
    // lines the many pages stay cheap to run.
    source.lastPage = 0;
    source.linesPerPage = 0;
    form.GotoPage(-1);
    // This is the largest 16-bit page number. One step more would wrap to a negative page, so both
    // the search and NextPage must stop here.
    EXPECT_EQ(form.CurrentPage, 32767);
    EXPECT_EQ(form.HighestPage, 32767);
    EXPECT_EQ(source.requests.size(), 32767u);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Pagination stopped at page 32767: the document did not report its last page.");

    source.requests.clear();
    form.GotoPage(-1);
    form.NextPage();
    EXPECT_TRUE(source.requests.empty()) << "nothing past page 32767 is asked for";
    EXPECT_EQ(form.CurrentPage, 32767);
}

TEST_F(PreviewFormTest, a_page_event_that_is_missing_or_fails_leaves_the_operation)
{
    form.OnPrintPage = nullptr;
    try {
        form.GotoPage(3);
        FAIL() << "no exception";
    } catch (const PrintException& error) {
        EXPECT_STREQ(error.what(), "Print Page Function Not Assigned!");
    }
    form.OnPrintPage = preview.OnPrintPage;
    source.throwOnPage = 2;
    // Page 1 is measured and page 2 throws. HighestPage counts finished pages, so it must stay at
    // 1 for a later jump to take up page 2 again.
    EXPECT_THROW(form.GotoPage(5), std::runtime_error);
    EXPECT_EQ(form.HintLabel->text(), "Paginating Page 2") << "the failing page stays named";
    EXPECT_EQ(form.HighestPage, 1);
}

TEST_F(PreviewFormTest, a_shown_page_is_drawn_in_preview_mode_and_sets_the_label_and_the_page_menu)
{
    source.lastPage = 2;
    Show();
    // Painting page 1 is the one request made: there are no earlier pages to measure first.
    EXPECT_EQ(source.PagesIn(kPreview), Pages(1, 1));
    EXPECT_TRUE(source.PagesIn(kMeasure).empty());
    EXPECT_EQ(form.CurPageLabel->text(), "Page 1");
    EXPECT_FALSE(form.FirstPage1->isEnabled());
    EXPECT_FALSE(form.PriorPage1->isEnabled());
    EXPECT_TRUE(form.NextPage1->isEnabled());

    form.NextPage1->trigger();
    Settle();
    EXPECT_EQ(form.CurPageLabel->text(), "Page 2");
    EXPECT_TRUE(form.PriorPage1->isEnabled());
    EXPECT_FALSE(form.NextPage1->isEnabled());
    EXPECT_FALSE(form.LastPage1->isEnabled());
    // No measuring pass has run, so the end of the document was learned while page 2 was being
    // drawn.
    EXPECT_EQ(form.KnownLastPage, 2);
    EXPECT_EQ(form.HighestPage, 2);

    form.CurrentPage = 3;   // beyond the known last page: nothing is drawn
    source.requests.clear();
    form.PB1->repaint();
    EXPECT_TRUE(source.requests.empty());
    form.PriorPage1->trigger();
    Settle();
    EXPECT_EQ(form.CurPageLabel->text(), "Page 2");
}

TEST_F(PreviewFormTest, a_failing_page_source_is_reported_once_per_failure_and_the_window_stays)
{
    source.throwOnPage = 1;
    Show();
    Settle();
    // The page may be painted more than once by now, yet one failure must give one box. An
    // exception from a paint is turned into a message and does not close the window.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "The page source failed on page 1");
    EXPECT_TRUE(form.isVisible());
    // Enabled by hand because click() does nothing on a disabled Qt button.
    form.IndexBtn->setEnabled(true);
    source.throwOnPage = 4;
    form.IndexBtn->click();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "The page source failed on page 4");
    EXPECT_TRUE(form.isVisible());
    // The search for the last page failed at page 4, so the index must not be marked as made.
    EXPECT_FALSE(host.IndexCreated);
}

TEST_F(PreviewFormTest, zoom_steps_run_from_the_lower_to_the_upper_limit)
{
    form.SetZoom(1.0f);
    std::vector<std::string> captions;
    // The caption is read before the step, so the list starts at 100%. Each step multiplies by
    // 1.5, as in 2.25 * 1.5 = 3.375, shown as 338%. From 1709% the next step would give 2563%,
    // which passes the upper limit, so the last caption repeats.
    for (int i = 0; i < 9; ++i, form.ZoomInButClick()) captions.push_back(form.ZoomLabel->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"Zoom = 100%", "Zoom = 150%", "Zoom = 225%", "Zoom = 338%",
                                                  "Zoom = 506%", "Zoom = 759%", "Zoom = 1139%", "Zoom = 1709%",
                                                  "Zoom = 1709%"}));
    EXPECT_FALSE(form.ZoomInBut->isEnabled());
    EXPECT_TRUE(form.ZoomOutBut->isEnabled());

    form.SetZoom(1.0f);
    // 1 / 1.5 is shown as 67%, and another step would give 44%, below the lower limit. The second
    // call goes straight to the handler, past the disabled button, so the handler has to check the
    // limit itself.
    form.ZoomOutButClick();
    EXPECT_EQ(form.ZoomLabel->text(), "Zoom = 67%");
    EXPECT_FALSE(form.ZoomOutBut->isEnabled());
    form.ZoomOutButClick();
    EXPECT_EQ(form.ZoomLabel->text(), "Zoom = 67%");

    form.ZoomFactor = 1.0f;   // a zoom step of 0
    form.SetZoom(1.0f);
    form.ZoomInButClick();
    EXPECT_EQ(form.Zoom, 1.0f);
}

TEST_F(PreviewFormTest, the_page_panel_follows_the_zoom_and_is_centred_while_it_fits)
{
    Show();
    const int scrollHeight = form.ScrollBox1->height();
    EXPECT_EQ(form.BaseHeight, scrollHeight - 8);
    // The printable area of Letter with quarter-inch offsets: 8 by 10.5 inches.
    const int width = static_cast<int>(std::nearbyint(form.BaseHeight * 8.0 / 10.5));
    EXPECT_EQ(form.PagePanel->size(), QSize(width, form.BaseHeight));
    // The two halves are taken separately, which matters for odd sizes: a container of 800 and a
    // page of 401 give 400 - 200 = 200, while halving the difference would give 199.
    EXPECT_EQ(form.PagePanel->x(), form.ContainPanel->width() / 2 - width / 2);
    EXPECT_EQ(form.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    form.SetZoom(2.25f);
    EXPECT_EQ(form.PagePanel->height(), static_cast<int>(std::nearbyint(form.BaseHeight * 2.25)));
    // At 225% the page no longer fits, so it is not centred but starts at a margin of 3. The
    // container adds that margin on both sides, hence the 6 below.
    EXPECT_EQ(form.PagePanel->pos(), QPoint(3, 3));
    EXPECT_EQ(form.ContainPanel->size(), form.PagePanel->size() + QSize(6, 6));
    EXPECT_EQ(form.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(PreviewFormTest, the_highest_zoom_on_a_tall_window_gives_panel_sizes_beyond_16_bits)
{
    form.ZoomMax = 50.0f;
    // Set by hand because the form is not shown. The height is 50 * 1400 = 70000, the width 70000
    // * 8 / 10.5 = 53333, and the margins add 6; all three exceed 32767, so the sizes must be
    // computed in wider integers.
    form.BaseHeight = 1400;
    form.SetZoom(50.0f);
    EXPECT_EQ(form.PagePanel->height(), 70000);
    EXPECT_EQ(form.PagePanel->width(), 53333);
    EXPECT_EQ(form.ContainPanel->width(), 53339);
}

TEST_F(PreviewFormTest, a_click_in_zoom_mode_zooms_one_step_and_centres_the_clicked_point)
{
    // In this narrow window the page at 150% is wider than the view, so there is something to
    // scroll sideways. In a wide window the expected offset could be negative, which the assertion
    // below catches.
    Show({600, 700});
    const QPoint centre(form.PagePanel->width() / 2, form.PagePanel->height() / 2);
    SendMouse(*form.PB1, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*form.PB1, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form.ZoomLabel->text(), "Zoom = 150%");
    // The click hits the middle of the page, and after the zoom that point lies at half the new
    // panel size. Scrolling there less half the view puts it in the centre; the tolerance of 1
    // allows for rounding.
    const int expectedX = form.PagePanel->width() / 2 - form.ScrollBox1->width() / 2;
    const int expectedY = form.PagePanel->height() / 2 - form.ScrollBox1->height() / 2;
    ASSERT_GT(expectedX, 0);
    EXPECT_NEAR(form.ScrollBox1->horizontalScrollBar()->value(), expectedX, 1);
    EXPECT_NEAR(form.ScrollBox1->verticalScrollBar()->value(), expectedY, 1);

    // The right button steps back by the same factor, 150% to 100%, and acts on the press without
    // waiting for the release.
    SendMouse(*form.PB1, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(form.ZoomLabel->text(), "Zoom = 100%");
}

TEST_F(PreviewFormTest, a_drag_in_pan_mode_scrolls_by_the_distance_dragged)
{
    Show();
    // Large enough for both scroll bars to have room to move in either direction.
    form.SetZoom(3.375f);
    form.HandCursorBut->click();
    // Equal cache keys mean both cursors share the same pixmap, so no pixels need comparing.
    EXPECT_EQ(form.PB1->cursor().pixmap().cacheKey(), ScreenCursor(TPreviewForm::kHandCursor).pixmap().cacheKey());
    QScrollBar* horizontal = form.ScrollBox1->horizontalScrollBar();
    QScrollBar* vertical = form.ScrollBox1->verticalScrollBar();
    horizontal->setValue(100);
    vertical->setValue(200);
    SendMouse(*form.PB1, QEvent::MouseButtonPress, {400, 500}, Qt::LeftButton, Qt::LeftButton);
    SendMouseMove(*form.PB1, {370, 460}, Qt::LeftButton);
    // The mouse went 30 left and 40 up, so the bars move the opposite way, from 100 to 130 and
    // from 200 to 240, and the page follows the hand.
    EXPECT_EQ(horizontal->value(), 130);
    EXPECT_EQ(vertical->value(), 240);
    EXPECT_EQ(form.ZoomLabel->text(), "Zoom = 338%") << "panning does not zoom";
    SendMouse(*form.PB1, QEvent::MouseButtonRelease, {370, 460}, Qt::LeftButton, Qt::NoButton);
    SendMouseMove(*form.PB1, {300, 300});
    EXPECT_EQ(horizontal->value(), 130) << "the drag ended with the button";
}

TEST_F(PreviewFormTest, the_two_page_view_shows_the_next_page_beside_and_nothing_past_the_last)
{
    source.lastPage = 5;
    Show({1400, 700});
    form.CurrentPage = 4;
    // Zoomed in first, so that the return to 1.0 below shows that the two-page view resets the
    // zoom.
    form.SetZoom(2.25f);
    form.TwoPageBut->click();
    Settle();
    EXPECT_TRUE(form.PagePanel2->isVisible());
    EXPECT_EQ(form.Zoom, 1.0f);
    EXPECT_EQ(form.PagePanel2->size(), form.PagePanel->size());
    EXPECT_EQ(form.PagePanel2->x(), form.PagePanel->x() + form.PagePanel->width() + 4);
    // The pair is centred as one block of two page widths and the gap of 4 between them.
    EXPECT_EQ(form.PagePanel->x(), form.ScrollBox1->width() / 2 - (2 * form.PagePanel->width() + 4) / 2);
    EXPECT_FALSE(form.PB1->isEnabled());
    EXPECT_FALSE(form.ZoomCursorBut->isEnabled());
    EXPECT_FALSE(form.ZoomInBut->isEnabled());
    // The left box draws page 4 and then the right box page 5, so 5 is the latest request in
    // preview mode.
    EXPECT_EQ(source.PagesIn(kPreview).back() + 0, 5);
    EXPECT_EQ(form.CurPageLabel->text(), "Page 5") << "the label follows the page painted last";

    // Makes page 5, the last, the left page, which would leave page 6 for the right box.
    form.GotoPage(-1);
    source.requests.clear();
    form.PB2->repaint();
    EXPECT_TRUE(source.requests.empty()) << "page 6 does not exist";

    form.OnePageBut->click();
    EXPECT_FALSE(form.PagePanel2->isVisible());
    EXPECT_TRUE(form.PB1->isEnabled());
    // Leaving the two-page view makes the zoom tool active again.
    EXPECT_TRUE(form.ZoomCursorBut->Down());
    EXPECT_FALSE(form.HandCursorBut->Down());
}

TEST_F(PreviewFormTest, a_pair_wider_than_the_view_starts_at_the_margin_and_scrolls)
{
    Show({500, 900});
    form.TwoPageBut->click();
    EXPECT_EQ(form.PagePanel->x(), 3);
    // Two pages, the gap of 4 between them and a margin of 3 on either side.
    EXPECT_EQ(form.ContainPanel->width(), 2 * form.PagePanel->width() + 4 + 6);
    EXPECT_EQ(form.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(PreviewFormTest, the_grid_button_raises_single_and_the_next_resize_lays_out_two_pages)
{
    Show();
    // The grid button shares group 2 with Single, so pressing it lets Single up. The layout is not
    // redone at that moment, so the second page appears only with the next resize.
    form.GridBut->click();
    EXPECT_TRUE(form.GridBut->Down());
    EXPECT_FALSE(form.OnePageBut->Down());
    EXPECT_FALSE(form.PagePanel2->isVisible());
    form.resize(1000, 760);
    Settle();
    EXPECT_TRUE(form.PagePanel2->isVisible());
}

// The grid drawn on a print surface lands on the recording printer in printer units.
std::vector<RecordedLine> GridLines(TPreviewForm& form, RecordingPrintDevice& printer)
{
    // The inner scope destroys the surface before EndDoc, so the canvas never outlives the
    // document it draws on.
    Printer().BeginDoc();
    {
        TSpecialCanvas surface("Print");
        surface.BeginPrinting();
        // Shifts the origin by the unprintable margins, so that grid coordinates count from the
        // edge of the sheet and not from the printable area.
        Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
        // A colour other than the grid's, so a pen that was not restored after DrawGrid would be
        // noticed.
        surface.Pen.SetColor(clRed);
        form.DrawGrid(surface);
        EXPECT_EQ(surface.Pen.Color(), clRed) << "the pen gets its colour back";
        EXPECT_EQ(surface.Pen.Width(), 1);
    }
    Printer().EndDoc();
    return printer.Jobs().back().pages.at(0).lines;
}

TEST_F(PreviewFormTest, the_grid_follows_the_measurement_option)
{
    form.GridColor = clBlue;
    form.GridWidth = 3;
    struct Case { const char* label; std::int16_t measure; std::size_t vertical, horizontal; int first, second; };
    // A Letter sheet at 300 dpi is 2550 by 3300 units. Inch lines lie 300 apart, and a centimetre
    // is 300 / 2.54, about 118.1, which puts the first two lines at 118 and 236.
    for (const Case& c : {Case{"inches", 0, 8, 11, 300, 600}, Case{"centimetres", 1, 21, 28, 118, 236}}) {
        SCOPED_TRACE(c.label);
        host.Measure = c.measure;
        const auto lines = GridLines(form, *printer);
        ASSERT_EQ(lines.size(), c.vertical + c.horizontal);
        EXPECT_EQ(lines[0].line, QLine(c.first, 0, c.first, 3300));
        EXPECT_EQ(lines[1].line.x1(), c.second);
        // Vertical lines are drawn first, so this index is the first horizontal one, entry 8 in
        // the inch case.
        EXPECT_EQ(lines[c.vertical].line, QLine(0, c.first, 2550, c.first));
        EXPECT_EQ(lines[0].width, 3);
        EXPECT_EQ(lines[0].color, QColor(0, 0, 255));
    }
}

TEST_F(PreviewFormTest, the_index_button_finds_the_last_page_and_marks_the_index_made)
{
    source.lastPage = 4;
    host.IndexAllowed = false;
    Show();
    // The button takes its state from IndexAllowed when the form is activated, so a change to the
    // option needs another activation before it shows.
    form.FormActivate();
    EXPECT_FALSE(form.IndexBtn->isEnabled());
    host.IndexAllowed = true;
    form.FormActivate();
    ASSERT_TRUE(form.IndexBtn->isEnabled());
    form.IndexBtn->click();
    Settle();
    EXPECT_TRUE(host.IndexCreated);
    EXPECT_EQ(form.CurrentPage, 4);
    EXPECT_EQ(form.CurPageLabel->text(), "Page 4");
}

TEST_F(PreviewFormTest, the_goto_button_goes_to_the_page_chosen_and_cancel_stays)
{
    source.lastPage = 9;
    Show();
    struct Case { const char* label; int value; bool accept; std::int16_t expected; };
    // The order matters: the cancelled case expects page 6, where the first case left the form,
    // and the third is clamped from 50 to the last page, 9.
    for (const Case& c : {Case{"OK on 6", 6, true, 6}, Case{"Cancel on 2", 2, false, 6}, Case{"OK past the end", 50, true, 9}}) {
        SCOPED_TRACE(c.label);
        std::int16_t offered = 0;
        // Queued before the click, because click() does not return until the modal dialog closes.
        // The dialog's own event loop runs this function, which reads the page offered and then
        // presses a button.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TGoPageForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->PageNumValue();
            dialog->PageNum->setValue(c.value);
            (c.accept ? dialog->OKBtn : dialog->CancelBtn)->click();
        });
        const std::int16_t before = form.CurrentPage;
        form.PageNumSpeed->click();
        EXPECT_EQ(offered, before);
        EXPECT_EQ(form.CurrentPage, c.expected);
    }
}

TEST_F(PreviewFormTest, the_hint_line_shows_the_hint_under_the_mouse_while_the_window_is_shown)
{
    int earlierHandlerCalls = 0;
    // Installed before the window is shown, so that the form has an earlier handler to set aside
    // and put back on closing.
    SetApplicationOnHint([&] { ++earlierHandlerCalls; });
    Show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form.PB1, &enter);
    EXPECT_EQ(form.HintLabel->text(),
              "With Zoom Tool, left or right click to zoom in/out.  Click & drag with Hand Tool to pan.");
    QApplication::sendEvent(form.GridBut, &enter);
    EXPECT_EQ(form.HintLabel->text(), "Toggle the overlay grid");
    EXPECT_EQ(form.GridBut->toolTip(), "Toggle the overlay grid");
    EXPECT_TRUE(form.PB1->toolTip().isEmpty()) << "the paint boxes show no tool tip";
    EXPECT_EQ(earlierHandlerCalls, 0);

    form.ExplorerButton3->click();
    QApplication::sendEvent(form.PB2, &enter);
    // The one call comes from the event sent after closing; while the window was shown the count
    // stayed at 0.
    EXPECT_EQ(earlierHandlerCalls, 1) << "closing gives the application its handler back";
    // The handler refers to a local counter, so it must be removed before the test returns.
    SetApplicationOnHint({});
}

TEST_F(PreviewFormTest, the_tool_bar_has_every_button_with_its_caption_and_group)
{
    struct Case { TExplorerButton* button; const char* caption; int group; bool down; };
    for (const Case& c : {Case{form.ZoomCursorBut, "&Zoom", 1, true}, Case{form.HandCursorBut, "P&an", 1, false},
                          Case{form.MoveButton, "&Move", 2, false}, Case{form.OnePageBut, "&Single", 2, true},
                          Case{form.TwoPageBut, "&Double", 2, false}, Case{form.PageNumSpeed, "G&oto", 0, false},
                          Case{form.GridBut, "&Grid", 2, false}, Case{form.IndexBtn, "&Index", 0, false},
                          Case{form.PrintBut, "&Print", 0, false}, Case{form.ExplorerButton3, "&Close", 0, false}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button->text(), c.caption);
        EXPECT_EQ(c.button->GroupIndex(), c.group);
        EXPECT_EQ(c.button->Down(), c.down);
        // Group 2 is the one that may have no button down, unlike the zoom and pan tools of group
        // 1.
        EXPECT_EQ(c.button->AllowAllUp(), c.group == 2);
        EXPECT_FALSE(c.button->icon().isNull());
        EXPECT_EQ(c.button->size(), QSize(47, 43));
    }
    EXPECT_FALSE(form.IndexBtn->isEnabled());
    EXPECT_EQ(form.MoveButton->DropDownMenu(), form.PopupMenu1);
    EXPECT_FALSE(ScreenCursor(TPreviewForm::kZoomCursor).pixmap().isNull());
    EXPECT_EQ(ScreenCursor(TPreviewForm::kZoomCursor).hotSpot(), QPoint(11, 11)) << "the lens centre";
    EXPECT_FALSE(ScreenCursor(TPreviewForm::kHandCursor).pixmap().isNull());
}

// Whole runs through the component, the window driven while it is shown modally.
class PreviewRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        printer = &UseRecordingPrinter();
        SetPreviewHost(&host);
        // Accepts the dialog unchanged, so a print run covers the whole document.
        SetPrintDialogHandler([](TPrintDialog&) { return true; });
        source.Attach(preview);
    }
    void TearDown() override
    {
        SetPrintDialogHandler({});
        SetPreviewHost(nullptr);
    }

    // Runs Preview; while the window is shown, act runs and then the button closes it.
    void RunPreview(const std::function<void(TPreviewForm&)>& act, TExplorerButton* TPreviewForm::*closer)
    {
        // Preview blocks until the window closes, so the work is queued first and runs inside the
        // window's event loop. PreviewWindow is set just for the length of the run, which is why
        // it is read here and not before the call.
        QTimer::singleShot(0, [&] {
            TPreviewForm* window = preview.PreviewWindow;
            ASSERT_NE(window, nullptr);
            Settle();
            act(*window);
            (window->*closer)->click();
        });
        preview.Preview();
    }

    RecordingPrintDevice* printer = nullptr;
    TPreviewState host;
    AnsweringMessageBox boxes;
    TestPageSource source;
    TPrintPreview preview;
};

TEST_F(PreviewRunTest, a_run_opening_on_page_5_paginates_pages_1_to_4_before_the_window_shows)
{
    preview.CurrentPage = 5;
    preview.Title = "Print Preview";
    std::vector<PageRequest> beforeShown;
    RunPreview(
        [&](TPreviewForm& window) {
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.windowTitle(), "Print Preview");
            EXPECT_TRUE(window.isModal());
            EXPECT_EQ(window.CurPageLabel->text(), "Page 5");
            EXPECT_EQ(window.ZoomLabel->text(), "Zoom = 100%");
        },
        &TPreviewForm::ExplorerButton3);
    // Guards the iterator range below, which would run past the end if there were fewer than five
    // requests.
    ASSERT_GE(source.requests.size(), 5u);
    EXPECT_EQ(std::vector<PageRequest>(source.requests.begin(), source.requests.begin() + 5),
              (std::vector<PageRequest>{{1, kMeasure}, {2, kMeasure}, {3, kMeasure}, {4, kMeasure}, {5, kPreview}}));
    EXPECT_EQ(source.begun, 1);
    EXPECT_EQ(source.ended, 1);
    EXPECT_TRUE(printer->Jobs().empty()) << "Close prints nothing";
    // The component lets go of the window when the run ends.
    EXPECT_EQ(preview.PreviewWindow, nullptr);
}

TEST_F(PreviewRunTest, the_zoom_limits_come_from_the_component_options)
{
    TZoomOptions options;
    options.SetMinZoom(25);
    options.SetMaxZoom(1000);
    // The step is the percentage added, so 100 gives a factor of 2 and a step of 0 a factor of 1.
    // The limits are plain percentages: 25 becomes 0.25.
    options.SetZoomStep(100);
    preview.SetZoomOptions(options);
    RunPreview(
        [&](TPreviewForm& window) {
            EXPECT_FLOAT_EQ(window.ZoomMin, 0.25f);
            EXPECT_FLOAT_EQ(window.ZoomMax, 10.0f);
            EXPECT_FLOAT_EQ(window.ZoomFactor, 2.0f);
        },
        &TPreviewForm::ExplorerButton3);
}

TEST_F(PreviewRunTest, print_closes_the_preview_run_before_the_print_run_begins)
{
    source.lastPage = 3;
    std::vector<std::string> events;
    // Copied before being replaced, so that each wrapper can note its event and then pass the page
    // info on to the source's own handler.
    const auto begin = preview.OnBeginPrint, end = preview.OnEndPrint;
    preview.OnBeginPrint = [&](std::unique_ptr<TPageInfo>& info) { events.push_back("begin"); begin(info); };
    preview.OnEndPrint = [&](std::unique_ptr<TPageInfo>& info) { events.push_back("end"); end(info); };
    std::size_t requestsWhenPressed = 0;
    // The count is taken just before the button is pressed. Any later request in preview mode
    // would mean the closing window was painted again after its run had ended.
    RunPreview([&](TPreviewForm&) { requestsWhenPressed = source.requests.size(); }, &TPreviewForm::PrintBut);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin", "end"}));
    ASSERT_EQ(printer->Jobs().size(), 1u);
    EXPECT_EQ(printer->Jobs()[0].pages.size(), 3u);
    EXPECT_EQ(std::count_if(source.requests.begin() + requestsWhenPressed, source.requests.end(),
                            [](const PageRequest& r) { return r.mode == kPreview; }),
              0)
        << "no page is drawn after Print was pressed";
}

TEST_F(PreviewRunTest, a_missing_page_event_is_reported_where_the_run_needs_it)
{
    // A missing begin handler stops the run before anything has begun. A missing end handler is
    // noticed only after the window has closed, so begun is already 1 while ended stays 0.
    struct Case { const char* label; void (*unassign)(TPrintPreview&); const char* message; int begun, ended; };
    for (const Case& c : {Case{"begin", [](TPrintPreview& p) { p.OnBeginPrint = nullptr; }, "Begin Print Function Not Assigned!", 0, 0},
                          Case{"end", [](TPrintPreview& p) { p.OnEndPrint = nullptr; }, "End Print Function Not Assigned!", 1, 0}}) {
        SCOPED_TRACE(c.label);
        TestPageSource fresh;
        TPrintPreview component;
        fresh.Attach(component);
        c.unassign(component);
        QTimer::singleShot(0, [&] {
            if (component.PreviewWindow) component.PreviewWindow->close();
        });
        try {
            component.Preview();
            FAIL() << "no exception";
        } catch (const PrintException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(fresh.begun, c.begun);
        EXPECT_EQ(fresh.ended, c.ended);
        // The pointer has to be cleared on the way out through an exception as well.
        EXPECT_EQ(component.PreviewWindow, nullptr);
    }
}

} // namespace
