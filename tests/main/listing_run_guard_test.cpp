// What the main window keeps out of a running listing: a print run lets the window's events
// through between pages, so nothing that would change the listing or the printer may be
// chosen until it is over; and which cursor shows while pages are made or a window waits.
#include "listing_run_fixture.h"

#include "platform/explorer_button.h"
#include "scrivora/preview/special_canvas.h"

#include <QAction>
#include <QMenu>

namespace {

struct ControlState {
    // The defaulted comparison compares this pointer and not the text. It works because every list
    // compared here comes from Controls() or is a copy of such a list; a state built elsewhere
    // with an equal name could compare as different.
    const char* name;
    bool enabled;
    bool operator==(const ControlState&) const = default;
};

// Lets a failed comparison print states such as "Copy off" in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const ControlState& state)
{
    return out << state.name << (state.enabled ? " on" : " off");
}

class ListingRunGuard : public ListingRunTest {
protected:
    void SetUp() override
    {
        ListingRunTest::SetUp();
        OpenProject("lists", "ledger.dpr");
        // RecentItem needs at least one recent file in the menu, so one is added and the menu
        // rebuilt before any test asks for it.
        DocForm->RecentFiles.Add(Path("ledger.dpr"));
        DocForm->RebuildRecentMenu();
        Highlight(0);
    }

    // The recent file is the action that follows N1 in the File1 menu. It is looked up afresh on
    // each call, so no pointer is kept across a rebuild of the menu.
    QAction* RecentItem() const
    {
        const QList<QAction*> items = DocForm->File1->actions();
        return items[items.indexOf(DocForm->N1) + 1];
    }

    // The fixed order lets two snapshots be compared position by position. A new command that must
    // be off during a run is covered only once it has a row here, and the word "index" in a name
    // has a meaning for the first test below.
    std::vector<ControlState> Controls() const
    {
        TDocForm& f = *DocForm;
        return {{"Open button", f.OpenFileBtn->isEnabled()},   {"Open item", f.OpenProject1->isEnabled()},
                {"recent file", RecentItem()->isEnabled()},   {"Format", f.FormatBtn->isEnabled()},
                {"Printer Setup", f.PrinterSetup1->isEnabled()}, {"Measurements", f.Measurements1->menuAction()->isEnabled()},
                {"Exit", f.Exit1->isEnabled()},               {"units", f.PickList1->isEnabled()},
                {"routines", f.PickList2->isEnabled()},       {"Select", f.SelectBtn->isEnabled()},
                {"Clear", f.ClearBtn->isEnabled()},           {"Copy", f.CopyBtn->isEnabled()},
                {"Print", f.PrintBtn->isEnabled()},           {"Preview", f.PreviewBtn->isEnabled()},
                {"print unit", f.PrintUnitMenu->isEnabled()}, {"preview unit", f.PrevUnitMenu->isEnabled()},
                {"print routines", f.PrintProcMenu->isEnabled()}, {"preview routines", f.PrevProcMenu->isEnabled()},
                {"print project", f.PrintProjMenu->isEnabled()}, {"preview project", f.PrevProjMenu->isEnabled()},
                {"entire project", f.EntireProjMenu->isEnabled()}, {"print index", f.PrintIndexCreated->isEnabled()},
                {"preview index", f.PrevIndexCreated->isEnabled()}};
    }

    // Runs act inside a page call of the component.
    void DuringPage(TPrintPreview& preview, std::function<void()> act)
    {
        // The capture copies the present handler before the assignment replaces it. act runs
        // first, so an exception thrown by it keeps the page from being made. Calls stack: a
        // second one wraps the first.
        preview.OnPrintPage = [page = preview.OnPrintPage, act](std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas) {
            act();
            page(info, canvas);
        };
    }
};

TEST_F(ListingRunGuard, nothing_that_changes_the_listing_or_the_printer_can_be_chosen_during_a_print)
{
    DocForm->PickList2->SetSelected(1, true);
    DocForm->UpdateListingCommands();
    const std::vector<ControlState> before = Controls();
    std::vector<ControlState> during;
    // Overwritten at each page call, so it ends with the state at the last one. If no page were
    // made it would stay empty and the comparison below would fail.
    DuringPage(*DocForm->PrintPreview2, [&] { during = Controls(); });
    DocForm->PrintUnitMenu->trigger();

    std::vector<ControlState> allOff = before;
    for (ControlState& state : allOff) state.enabled = false;
    EXPECT_EQ(during, allOff);

    // Afterwards every command is back as the lists say; the unit print enables the index items.
    std::vector<ControlState> after = before;
    // Matches exactly "print index" and "preview index", the two items a unit print must leave
    // enabled whatever they were before.
    for (ControlState& state : after)
        if (std::string(state.name).find("index") != std::string::npos) state.enabled = true;
    EXPECT_EQ(Controls(), after);
    EXPECT_FALSE(DocForm->ListingRunning);
}

// The window stays open with its lists while the run goes on and closes once the command is
// over; a whole-project run ends after the unit being printed.
TEST_F(ListingRunGuard, a_close_asked_for_during_a_print_closes_the_window_when_the_run_ends)
{
    // The project has three units, yet the whole-project run is also expected to print only one,
    // since the close is asked for while the first is printing.
    const struct {
        const char* command;
        QAction* item;
        std::size_t unitsPrinted;
    } cases[] = {{"print unit", DocForm->PrintUnitMenu, 1}, {"entire project", DocForm->EntireProjMenu, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        // The previous case ended with the window closed, so it is shown again.
        ShowAndSettle(*DocForm);
        Highlight(0);
        runs.clear();
        int closedSignals = 0;
        // The slot refers to a counter local to this round, so it is disconnected before the round
        // ends.
        const QMetaObject::Connection noted = QObject::connect(DocForm, &TDocForm::Closed, [&] { ++closedSignals; });
        bool openDuring = false;
        int unitsDuring = 0;
        // Saved so the wrapper can be taken off after the command. Left in place, it would be
        // wrapped again in the next round and still refer to this round's variables, which are
        // gone by then.
        const TPrintPageEvent page = DocForm->PrintPreview2->OnPrintPage;
        DuringPage(*DocForm->PrintPreview2, [&] {
            // Runs at every page call, so the close may be asked for more than once; the window
            // must still report a single Closed signal.
            DocForm->close();
            openDuring = DocForm->isVisible();
            unitsDuring = DocForm->PickList1->Count();
        });
        test.item->trigger();
        QObject::disconnect(noted);
        DocForm->PrintPreview2->OnPrintPage = page;

        EXPECT_TRUE(openDuring) << "the window waits for the run to end before it closes";
        EXPECT_EQ(unitsDuring, 3);
        EXPECT_EQ(runs.size(), test.unitsPrinted);
        EXPECT_FALSE(DocForm->isVisible());
        EXPECT_EQ(closedSignals, 1);
        EXPECT_FALSE(DocForm->CloseWhenRunEnds);
        // Reads the project again so the next case starts with its units in the list.
        DocForm->ParseDpr(Path("ledger.dpr"));
    }
}

TEST_F(ListingRunGuard, a_failing_run_gives_the_window_its_commands_and_cursor_back)
{
    const std::vector<ControlState> before = Controls();
    // The exception leaves from inside a page call, so it crosses the component and the command
    // while the controls are off and the hourglass is set. Its text must reach the user as one
    // message.
    DuringPage(*DocForm->PrintPreview1, [] { throw std::runtime_error("Printer out of paper"); });
    DocForm->PrintProjMenu->trigger();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Printer out of paper");
    EXPECT_EQ(Controls(), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ListingRunGuard, pages_are_made_under_the_hourglass_and_windows_wait_under_the_arrow)
{
    // Makes the project source long enough for a fourth page to exist.
    for (int line = 0; line < 400; ++line) DocForm->ProjectSourceLines.Add("line " + std::to_string(line));
    struct PageCall {
        std::int16_t page;
        std::uint8_t mode;
        Qt::CursorShape cursor;
    };
    std::vector<PageCall> calls;
    const auto record = [&](TPrintPreview& preview) {
        preview.OnPrintPage = [&, page = preview.OnPrintPage](std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas) {
            calls.push_back({info->PageNumber, canvas.Mode(), CursorOnShow()});
            page(info, canvas);
        };
    };
    record(*DocForm->PrintPreview1);
    // Going straight from the first page to the fourth makes the component lay out the pages
    // between them.
    WhenPreviewShows([](TPreviewForm& window) { window.GotoPage(4); });
    DocForm->PrevProjMenu->trigger();
    // Set only now, since the dialog handler copies a value other than 0 into FromPage. Starting
    // at 3 forces the print to lay out two pages it does not print.
    fromPage = 3;
    DocForm->PrintProjMenu->trigger();

    EXPECT_EQ(previewCursors, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
    EXPECT_EQ(dialogCursors, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
    int laidOut = 0;
    for (const PageCall& call : calls) {
        // Only measuring and printing calls are held to the hourglass; calls in other modes are
        // passed over.
        if (call.mode != TSpecialCanvas::kMeasureMode && call.mode != TSpecialCanvas::kPrintMode) continue;
        ++laidOut;
        EXPECT_EQ(call.cursor, Qt::WaitCursor) << "page " << call.page << " mode " << int(call.mode);
    }
    // Keeps the loop from passing on too few calls: two pages laid out by the preview and two by
    // the print already make four.
    EXPECT_GE(laidOut, 4) << "the preview paginated pages 2 and 3, the print pages 1 and 2 and printed from 3";
}

} // namespace
