/*
 * Drives TPrintPreview::Print from the print dialog to the end of the job and checks which pages
 * are measured, which are printed and what state the run leaves behind. The page source logs each
 * request with the canvas mode, while the recording printer keeps what was drawn, so a test can
 * compare what was asked for with what reached the paper. Page range and source settings must be
 * in place before Print, because the dialog handler and the page events read them during the run.
 * The onPage hook runs inside a page event, when the status window exists; there tests press
 * Cancel or read its labels.
 */
#include "test_page_source.h"
#include "recording_printer.h"

#include "preview/preview_exceptions.h"
#include "preview/preview_host.h"
#include "preview/print_preview.h"
#include "preview/print_status_form.h"
#include "preview/special_canvas.h"

#include "support/answering_message_box.h"
#include "platform/print_dialogs.h"
#include "platform/recording_device.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>
#include <numeric>

namespace {

constexpr std::uint8_t kPrint = TSpecialCanvas::kPrintMode, kMeasure = TSpecialCanvas::kMeasureMode;

std::vector<std::int16_t> Pages(int first, int last)
{
    // A range that ends before it starts gives an empty list: Pages(1, 0) has size 0 and Pages(3,
    // 0) is held at 0 instead of -2, which would turn into a huge unsigned size. Tests use this to
    // expect no pages.
    std::vector<std::int16_t> pages(std::max(0, last - first + 1));
    std::iota(pages.begin(), pages.end(), static_cast<std::int16_t>(first));
    return pages;
}

// A print run on a recording printer, with the print dialog answered by the test.
class PrintRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The device is owned by the program's printer, and this pointer only observes it. Each
        // SetUp installs a new device and replaces the pointer.
        printer = &UseRecordingPrinter();
        SetPrintDialogHandler([this](TPrintDialog& dialog) {
            ++dialogsShown;
            EXPECT_TRUE(dialog.poPageNums);
            EXPECT_EQ(dialog.FromPage, 1);
            // Zero leaves the dialog's own value in place, so a test that sets neither bound
            // prints the range the dialog offers.
            if (fromPage) dialog.FromPage = fromPage;
            if (toPage) dialog.ToPage = toPage;
            return confirmDialog;
        });
        SetPreviewHost(&host);
        source.Attach(preview);
    }
    void TearDown() override
    {
        // The handler captures this fixture and host is its member, so neither may stay registered
        // after the test.
        SetPrintDialogHandler({});
        SetPreviewHost(nullptr);
    }

    // The heading of every page of the given job.
    std::vector<std::int16_t> PrintedPages(std::size_t job = 0) const
    {
        // Pages are recognised by their first text, not by their position in the job. A page
        // without a known heading adds nothing, so it shows up as a shorter list. A job that was
        // never opened makes at() throw.
        std::vector<std::int16_t> pages;
        // The counter is an int, because a 16-bit one could not step past 32767 to end the loop.
        for (const RecordedPage& page : printer->Jobs().at(job).pages)
            for (int n = 1; n <= 32767; ++n)
                if (!page.texts.empty() && page.texts.front().text == TestPageSource::HeadingText(n)) {
                    pages.push_back(static_cast<std::int16_t>(n));
                    break;
                }
        return pages;
    }

    RecordingPrintDevice* printer = nullptr;
    TPreviewState host;
    AnsweringMessageBox boxes;
    TestPageSource source;
    TPrintPreview preview;
    std::int16_t fromPage = 0, toPage = 0;
    bool confirmDialog = true;
    int dialogsShown = 0;
};

TEST_F(PrintRunTest, pages_before_the_range_are_measured_and_the_range_is_printed)
{
    // Zero in from or to means the test does not set that bound. Pages before the range are still
    // requested, in measure mode: for 5 to 7, pages 1 to 4 are measured and 5 to 7 printed. A
    // range of 1 to 5 on a document of two pages prints just 1 and 2.
    struct Case { const char* label; int lastPage; std::int16_t from, to; int measuredTo, printedFrom, printedTo; };
    for (const Case& c : {Case{"whole document", 30, 0, 0, 0, 1, 30}, Case{"from page 3", 5, 3, 0, 2, 3, 5},
                          Case{"range past a short end", 2, 1, 5, 0, 1, 2}, Case{"range 2 to 2", 30, 2, 2, 1, 2, 2},
                          Case{"range 5 to 7", 30, 5, 7, 4, 5, 7}}) {
        SCOPED_TRACE(c.label);
        // A new printer for each case means that job 0 is always the job of this case. The
        // explicit SetUp and TearDown repeat what the framework does around the whole test, and
        // both can run more than once.
        SetUp();
        source.lastPage = c.lastPage;
        fromPage = c.from;
        toPage = c.to;
        preview.Print();
        EXPECT_EQ(source.PagesIn(kMeasure), Pages(1, c.measuredTo));
        EXPECT_EQ(source.PagesIn(kPrint), Pages(c.printedFrom, c.printedTo));
        EXPECT_EQ(PrintedPages(), Pages(c.printedFrom, c.printedTo));
        EXPECT_EQ(printer->Jobs().at(0).title, "test.pas");
        EXPECT_EQ(source.begun, 1);
        EXPECT_EQ(source.ended, 1);
        EXPECT_FALSE(Printer().Printing());
        EXPECT_EQ(preview.StatusWindow, nullptr);
        TearDown();
        // Clears the counters and the request log, which the checks above read as totals of one
        // run. The next SetUp attaches the source again.
        source = TestPageSource();
    }
}

TEST_F(PrintRunTest, a_range_past_the_last_page_prints_nothing_and_stops_measuring_at_the_end)
{
    // The document has 30 pages, so measuring meets its end before page 40 is reached, and there
    // is never a first page to open a job for.
    fromPage = 40;
    preview.Print();
    EXPECT_EQ(source.PagesIn(kMeasure), Pages(1, 30));
    EXPECT_TRUE(source.PagesIn(kPrint).empty());
    EXPECT_TRUE(printer->Jobs().empty()) << "no job is opened";
    EXPECT_EQ(source.ended, 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Nothing was printed: the document ends at page 30.");
}

TEST_F(PrintRunTest, a_document_without_a_last_page_stops_at_the_range_end_and_at_page_32767)
{
    // With a last page of 0 the source never reports an end, so only the range or the page number
    // limit can stop the run. No body lines keeps the many pages cheap.
    source.lastPage = 0;
    source.linesPerPage = 0;
    toPage = 4;
    preview.Print();
    EXPECT_EQ(PrintedPages(), Pages(1, 4));
    // Reaching the end of the chosen range is a normal finish, so it gives no message.
    EXPECT_TRUE(boxes.Shown().empty());

    // Page numbers are 16 bits wide, with 32767 as the largest. Starting at 32760 leaves eight
    // pages to print, after 32759 that are only measured.
    fromPage = 32760;
    toPage = 0;
    // The log holds the first run's pages too, and the check below is about the second run alone.
    source.requests.clear();
    preview.Print();
    EXPECT_EQ(source.PagesIn(kPrint), Pages(32760, 32767));
    // The printer was not replaced between the runs, so this run's job has index 1.
    EXPECT_EQ(PrintedPages(1).size(), 8u);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Printing stopped at page 32767: the document did not report its last page.");
}

TEST_F(PrintRunTest, cancel_ends_the_job_before_the_next_page_and_marks_the_print_cancelled)
{
    // The cancel falls on one page in one mode, so the two cases cover a run with a job already
    // open and one still measuring. A printedTo of 0 stands for nothing printed.
    struct Case { const char* label; std::int16_t from; std::int16_t cancelOn; std::uint8_t cancelMode; int printedTo; };
    for (const Case& c : {Case{"while page 3 prints", 1, 3, kPrint, 3},
                          Case{"while page 1 is measured", 3, 1, kMeasure, 0}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        fromPage = c.from;
        source.onPage = [&](std::int16_t page, TSpecialCanvas& canvas) {
            // The click is queued, not made directly, so it is handled after this page event has
            // returned. That is why page 3 is still complete in the cancelled job.
            if (page == c.cancelOn && canvas.Mode() == c.cancelMode)
                QMetaObject::invokeMethod(preview.StatusWindow->CancelBtn, "click", Qt::QueuedConnection);
        };
        preview.Print();
        EXPECT_EQ(source.PagesIn(kPrint), Pages(c.from, c.printedTo));
        // Also the index of the job the next run will open: 1 after a cancelled print, 0 after a
        // cancelled measurement.
        const std::size_t jobsBefore = printer->Jobs().size();
        if (c.printedTo == 0) {
            EXPECT_EQ(jobsBefore, 0u) << "no job is opened for nothing";
        } else {
            EXPECT_TRUE(printer->Jobs().at(0).discarded);
            EXPECT_EQ(PrintedPages(), Pages(c.from, c.printedTo));
            // Pages 1 to 3 must give 3 - 1 + 1 = 3 sheets. A fourth would mean that a new page was
            // begun before the cancel was noticed.
            EXPECT_EQ(printer->Jobs().at(0).pages.size(), std::size_t(c.printedTo - c.from + 1)) << "no blank sheet after the last page";
        }
        EXPECT_FALSE(Printer().Printing()) << "no job is left open";
        EXPECT_TRUE(host.PrintCancelled);
        EXPECT_EQ(source.ended, 1) << "the run still ends";

        // The hook would press Cancel again in the second run, and it refers to the loop's case,
        // so it is removed first.
        source.onPage = nullptr;
        fromPage = 0;
        preview.Print();
        EXPECT_FALSE(host.PrintCancelled) << "the next status window clears it";
        EXPECT_EQ(PrintedPages(jobsBefore), Pages(1, 30));
        TearDown();
        source = TestPageSource();
    }
}

// The exception leaves the run for the application object, which shows its message.
TEST_F(PrintRunTest, a_failing_page_source_ends_the_job_and_the_next_run_works)
{
    // Pages 1 and 2 are complete when the failure comes, so the job is already open and has to be
    // discarded.
    source.throwOnPage = 3;
    try {
        preview.Print();
        FAIL() << "the failure was swallowed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The page source failed on page 3");
    }
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(printer->Jobs().at(0).discarded);
    EXPECT_EQ(PrintedPages(), Pages(1, 2));
    // The status window must go even when the run is left by an exception.
    EXPECT_EQ(preview.StatusWindow, nullptr);

    // The same component and printer are used again, which shows that the failed run left nothing
    // behind that blocks the next. Its job has index 1.
    source.throwOnPage = 0;
    preview.Print();
    EXPECT_EQ(PrintedPages(1), Pages(1, 30));
    EXPECT_FALSE(printer->Jobs().at(1).discarded);
}

TEST_F(PrintRunTest, a_cancelled_print_dialog_calls_no_page_event)
{
    // The handler returns this value as the dialog's answer. The range is not consulted in any
    // other way, and the run must stop before OnBeginPrint.
    confirmDialog = false;
    preview.Print();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(source.begun, 0);
    EXPECT_TRUE(source.requests.empty());
    EXPECT_TRUE(printer->Jobs().empty());
}

TEST_F(PrintRunTest, a_missing_page_event_is_reported_and_leaves_no_job_open)
{
    // The begun field tells how far the run gets. A missing page event is found before
    // OnBeginPrint is called, a missing end event only after it. In the last case the source's own
    // begin event is replaced, so its counter stays at 0.
    struct Case { const char* label; void (*unassign)(TPrintPreview&); const char* message; bool begun; };
    for (const Case& c : {Case{"begin", [](TPrintPreview& p) { p.OnBeginPrint = nullptr; }, "Begin Print Function Not Assigned!", false},
                          Case{"page", [](TPrintPreview& p) { p.OnPrintPage = nullptr; }, "Print Page Function Not Assigned!", false},
                          Case{"end", [](TPrintPreview& p) { p.OnEndPrint = nullptr; }, "End Print Function Not Assigned!", true},
                          Case{"begin stores nothing", [](TPrintPreview& p) { p.OnBeginPrint = [](std::unique_ptr<TPageInfo>&) {}; },
                               "Begin Print Function stored no page information!", false}}) {
        SCOPED_TRACE(c.label);
        // Each case takes an event away from its component, so each gets a new component and
        // source.
        TPrintPreview component;
        TestPageSource pages;
        pages.lastPage = 2;
        pages.Attach(component);
        c.unassign(component);
        try {
            component.Print();
            FAIL() << "no exception";
        } catch (const PrintException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(pages.begun, c.begun ? 1 : 0);
        EXPECT_FALSE(Printer().Printing());
        EXPECT_EQ(component.StatusWindow, nullptr);
    }
}

TEST_F(PrintRunTest, the_status_window_names_the_job_and_the_page_being_printed)
{
    for (const std::string title : {"unit1.pas", ""}) {
        SCOPED_TRACE(title);
        source.title = title;
        source.lastPage = 2;
        std::vector<std::string> jobLines, pageLines;
        source.onPage = [&](std::int16_t, TSpecialCanvas& canvas) {
            // Only the labels shown while printing are collected, one entry for each printed page.
            // With two pages the title is therefore expected twice.
            if (canvas.Mode() != kPrint) return;
            jobLines.push_back(preview.StatusWindow->TitleLabel->text().toStdString());
            pageLines.push_back(preview.StatusWindow->PageNumLabel->text().toStdString());
        };
        preview.Print();
        EXPECT_EQ(jobLines, (std::vector<std::string>{title, title}));
        EXPECT_EQ(pageLines, (std::vector<std::string>{"1", "2"}));
    }
}

// Minimising and restoring the status window in mid-run changes nothing it shows: its show
// steps ran once, when the run showed it.
TEST_F(PrintRunTest, the_status_window_restored_after_minimising_keeps_the_run_state)
{
    source.title = "unit1.pas";
    source.lastPage = 3;
    std::string jobLine, pageLine;
    source.onPage = [&](std::int16_t page, TSpecialCanvas& canvas) {
        // Acts once, on page 2, so the window has already been updated since it was first shown,
        // and a page is still to come.
        if (canvas.Mode() != kPrint || page != 2) return;
        TPrintStatusForm& status = *preview.StatusWindow;
        status.setWindowState(Qt::WindowMinimized);
        // Each state change needs its own round of events. Without it the window could go back to
        // normal before it was ever minimised.
        QCoreApplication::processEvents();
        status.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        jobLine = status.TitleLabel->text().toStdString();
        pageLine = status.PageNumLabel->text().toStdString();
    };
    preview.Print();
    EXPECT_EQ(jobLine, "unit1.pas");
    EXPECT_EQ(pageLine, "2");
    EXPECT_EQ(PrintedPages(), Pages(1, 3));
}

// What the screen shows of the status window's job line: nothing until the window system
// has shown the window.
QImage JobLineOnScreen(TPrintStatusForm& status)
{
    // Taken from the screen, not from the label's text, so a label that was set but not yet
    // painted does not pass.
    const QImage window = status.screen()->grabWindow(status.winId()).toImage();
    return window.copy(status.TitleLabel->geometry());
}

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) return true;
    return false;
}

TEST_F(PrintRunTest, the_status_window_shows_each_page_being_measured_before_printing_begins)
{
    // Starting at page 3 makes pages 1 and 2 the measured ones, which gives the two pictures
    // expected below.
    fromPage = 3;
    source.lastPage = 3;
    std::vector<QImage> jobLines;
    source.onPage = [&](std::int16_t, TSpecialCanvas& canvas) {
        // Taken inside the page event, so the label must have been painted before the source was
        // called for that page.
        if (canvas.Mode() == kMeasure) jobLines.push_back(JobLineOnScreen(*preview.StatusWindow));
    };
    preview.Print();
    ASSERT_EQ(jobLines.size(), 2u);
    EXPECT_TRUE(HasInk(jobLines[0])) << "\"Paginating Page 1\" is on the screen";
    EXPECT_NE(jobLines[0], jobLines[1]) << "the job line follows the page";
    EXPECT_EQ(PrintedPages(), Pages(3, 3));
}

} // namespace
