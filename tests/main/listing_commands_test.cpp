// The preview and print commands of the main window on an open project: which component
// each starts, what it lists, the index flags and items it leaves, and the cursor it shows.
#include "listing_run_fixture.h"

#include "support/form_stream_builder.h"

#include <QAction>

namespace {

// An entry no page of the fixtures makes: what an earlier listing left in the index.
const char* const kEarlierEntry = "earlier%procedure%elsewhere.pas%9%99";

// What ListingLines should hold once the command is over. Untouched means the single line "kept"
// that Prepare puts there is still its whole content, so the command never filled the list.
enum class Listed { WholeUnit, SelectedRoutine, Untouched };
// How the run's window is answered: the preview closed plainly or after its Index button;
// the print dialog confirmed or cancelled.
enum class Answer { Close, Index, Print, Cancel };

using Command = std::function<void(TDocForm&)>;

// Takes a pointer to member, so the case table can name an item without a form; the item is looked
// up in the form passed when the command runs.
Command Trigger(QAction* TDocForm::*item)
{
    return [item](TDocForm& form) { (form.*item)->trigger(); };
}

// Sends the double-click to the viewport, because visualItemRect gives viewport coordinates and an
// item view receives its mouse input there. The first unit is the target.
void DoubleClickUnit(TDocForm& form)
{
    TPickList& units = *form.PickList1;
    SendDoubleClick(*units.viewport(), units.visualItemRect(units.item(0)).center());
}

// Calls the handler directly, with no row under a pointer, so the selection made in Prepare
// decides what is listed.
void DoubleClickRoutines(TDocForm& form) { form.PickList2->OnDblClick(*form.PickList2); }

// The Before members are put into the form by Prepare and the After members are expected once the
// command ends. The defaults let a row name only what differs: a flag left out of a row is false,
// both as a starting state and as an expectation.
struct CommandCase {
    const char* label;
    Command command;
    bool selectRoutine = false;
    Answer answer = Answer::Close;
    // 0 expects that no component runs at all, as when the print dialog is cancelled.
    int component = 0;
    Listed listed = Listed::Untouched;
    bool allowedBefore = false, allowedAfter = false;
    bool createdBefore = false, createdAfter = false;
    bool itemsBefore = false, itemsAfter = false;
    // Only the two index commands turn these defaults round: they list the existing entries, so
    // the entries must survive, and IndexFields is emptied instead.
    bool entriesCleared = true, fieldsCleared = false;
};

class ListingCommands : public ListingRunTest {
protected:
    void SetUp() override
    {
        ListingRunTest::SetUp();
        OpenProject("lists", "ledger.dpr");
        Highlight(0);
    }

    // The state a case starts from: marks in the lists it may clear, and the flags and items
    // it may change.
    void Prepare(const CommandCase& c)
    {
        // The fixture only appends to these lists. Without the reset, the second case would find
        // two runs and fail the check for exactly one.
        runs.clear();
        dialogCursors.clear();
        previewCursors.clear();
        indexButtonEnabled = false;
        // Comes before the marks and flags are set, so that anything the click changes in them is
        // overwritten by the state the case asks for.
        Highlight(0);
        DocForm->ListingLines.Clear();
        DocForm->ListingLines.Add("kept");
        DocForm->IndexEntries.Clear();
        DocForm->IndexEntries.Add(kEarlierEntry);
        DocForm->IndexFields.Clear();
        DocForm->IndexFields.Add("field");
        DocForm->IndexAllowed = c.allowedBefore;
        DocForm->IndexCreated = c.createdBefore;
        DocForm->PrevIndexCreated->setEnabled(c.itemsBefore);
        DocForm->PrintIndexCreated->setEnabled(c.itemsBefore);
        // Selecting from code is followed by an explicit update of the commands. Nothing in this
        // method deselects a routine, so a case without a selection relies on the previous command
        // or the highlight above having left none.
        if (c.selectRoutine) {
            DocForm->PickList2->SetSelected(1, true);   // procedure post
            DocForm->UpdateListingCommands();
        }
        // The fixture's dialog handler reads this when the dialog comes up, so it must be set
        // before the command runs.
        answerDialog = c.answer != Answer::Cancel;
        // The poll has to be armed before the command, since the preview must be answered and
        // closed while the command is still running. The choice is captured as a plain bool
        // because the handler outlives this call.
        if (c.answer == Answer::Close || c.answer == Answer::Index)
            WhenPreviewShows([this, index = c.answer == Answer::Index](TPreviewForm& window) {
                // Read before the click, so the value is the state the window opened with.
                indexButtonEnabled = window.IndexBtn->isEnabled();
                if (index) window.IndexBtn->click();
            });
    }

    void ExpectListed(Listed listed) const
    {
        const std::vector<std::string> lines = DocForm->ListingLines.Strings();
        switch (listed) {
        case Listed::WholeUnit: EXPECT_EQ(lines, DocForm->UnitLines.Strings()); break;
        case Listed::Untouched: EXPECT_EQ(lines, std::vector<std::string>{"kept"}); break;
        case Listed::SelectedRoutine:
            // Guards lines.front() below. A failed ASSERT leaves only this method; the caller goes
            // on with its remaining checks.
            ASSERT_FALSE(lines.empty());
            EXPECT_LT(lines.size(), DocForm->UnitLines.Count());
            // rfind with position 0 can match only at the very start, so this is a prefix test:
            // "procedure post(..." gives 0, while an indented or later match gives npos. Together
            // with the size check it rules out the whole unit.
            EXPECT_EQ(lines.front().rfind("procedure post", 0), 0u) << lines.front();
            break;
        }
    }

    bool indexButtonEnabled = false;
};

TEST_F(ListingCommands, each_command_runs_its_component_and_leaves_the_index_flags_and_items_as_listed)
{
    // Many Before values are the opposite of the After value, so a flag the command fails to set
    // shows up. The cancelled print reads as follows: the unit is listed, one dialog appears, no
    // component runs and no job is made, yet IndexCreated goes from false to true and the index
    // items are enabled. The double-click on routines with nothing selected lists the whole unit
    // as well, but turns IndexAllowed off and leaves the items enabled with IndexCreated false.
    const CommandCase cases[] = {
        {.label = "unit double-click, whole unit, Index used", .command = DoubleClickUnit, .answer = Answer::Index,
         .component = 2, .listed = Listed::WholeUnit, .allowedAfter = true, .createdAfter = true, .itemsAfter = true},
        {.label = "preview of the unit, closed without Index", .command = Trigger(&TDocForm::PrevUnitMenu),
         .component = 2, .listed = Listed::WholeUnit, .allowedAfter = true, .createdBefore = true,
         .itemsBefore = true},
        {.label = "preview of a selected routine", .command = Trigger(&TDocForm::PrevUnitMenu), .selectRoutine = true,
         .component = 2, .listed = Listed::SelectedRoutine, .allowedBefore = true, .itemsBefore = true},
        {.label = "routine double-click, nothing selected", .command = DoubleClickRoutines, .component = 2,
         .listed = Listed::WholeUnit, .allowedBefore = true, .itemsBefore = true, .itemsAfter = true},
        {.label = "routine double-click, one selected", .command = DoubleClickRoutines, .selectRoutine = true,
         .component = 2, .listed = Listed::SelectedRoutine, .createdBefore = true},
        {.label = "print of a selected routine", .command = Trigger(&TDocForm::PrintUnitMenu), .selectRoutine = true,
         .answer = Answer::Print, .component = 2, .listed = Listed::SelectedRoutine, .allowedBefore = true,
         .allowedAfter = true, .createdAfter = true, .itemsAfter = true},
        {.label = "print of the unit, dialog cancelled", .command = Trigger(&TDocForm::PrintUnitMenu),
         .answer = Answer::Cancel, .component = 0, .listed = Listed::WholeUnit, .createdAfter = true,
         .itemsAfter = true},
        {.label = "preview of the routine list", .command = Trigger(&TDocForm::PrevProcMenu), .component = 4,
         .allowedBefore = true, .createdBefore = true, .itemsBefore = true},
        {.label = "print of the routine list", .command = Trigger(&TDocForm::PrintProcMenu), .answer = Answer::Print,
         .component = 4, .allowedBefore = true, .allowedAfter = true, .createdBefore = true, .itemsBefore = true},
        {.label = "preview of the project source", .command = Trigger(&TDocForm::PrevProjMenu), .component = 1,
         .allowedBefore = true, .createdBefore = true, .itemsBefore = true},
        {.label = "print of the project source", .command = Trigger(&TDocForm::PrintProjMenu),
         .answer = Answer::Print, .component = 1, .allowedBefore = true, .allowedAfter = true, .createdBefore = true,
         .itemsBefore = true},
        {.label = "preview of the index", .command = Trigger(&TDocForm::PrevIndexCreated), .component = 5,
         .allowedBefore = true, .createdBefore = true, .createdAfter = true, .itemsBefore = true, .itemsAfter = true,
         .entriesCleared = false, .fieldsCleared = true},
        {.label = "print of the index", .command = Trigger(&TDocForm::PrintIndexCreated), .answer = Answer::Print,
         .component = 5, .allowedBefore = true, .allowedAfter = true, .createdBefore = true, .createdAfter = true,
         .itemsBefore = true, .itemsAfter = true, .entriesCleared = false, .fieldsCleared = true},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.label);
        Prepare(c);
        // The recording printer keeps its jobs from case to case, so only the difference counts.
        const std::size_t jobsBefore = printer->Jobs().size();
        c.command(*DocForm);

        // An ASSERT, because runs[0] is read next; a failure here ends the test and the later
        // cases do not run.
        ASSERT_EQ(runs.size(), c.component ? 1u : 0u);
        if (c.component) {
            EXPECT_EQ(runs[0].component, c.component);
            EXPECT_EQ(runs[0].cursor, Qt::WaitCursor) << "pages are made under the hourglass";
        }
        // Cancel counts as printing because its dialog still appears. A printing case expects one
        // arrow in dialogCursors and an empty previewCursors; a preview expects the reverse.
        const bool printing = c.answer == Answer::Print || c.answer == Answer::Cancel;
        EXPECT_EQ(dialogCursors, std::vector<Qt::CursorShape>(printing ? 1 : 0, Qt::ArrowCursor));
        EXPECT_EQ(previewCursors, std::vector<Qt::CursorShape>(printing ? 0 : 1, Qt::ArrowCursor));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the command ends with the normal cursor";
        // The preview's Index button must agree with the IndexAllowed value the command leaves.
        if (!printing) EXPECT_EQ(indexButtonEnabled, c.allowedAfter);
        EXPECT_EQ(printer->Jobs().size() - jobsBefore, c.answer == Answer::Print ? 1u : 0u);
        // Unit jobs carry the unit's path in lower case. The routine list, the project source and
        // the index all carry the project's main file name.
        if (c.answer == Answer::Print)
            EXPECT_EQ(printer->Jobs().back().title,
                      c.component == 2 ? LowerCase(DocForm->ActiveUnitPath.str()) : DocForm->MainFileName.str());

        ExpectListed(c.listed);
        EXPECT_EQ(DocForm->IndexAllowed, c.allowedAfter);
        EXPECT_EQ(DocForm->IndexCreated, c.createdAfter);
        EXPECT_EQ(DocForm->PrevIndexCreated->isEnabled(), c.itemsAfter);
        EXPECT_EQ(DocForm->PrintIndexCreated->isEnabled(), c.itemsAfter);
        // IndexOf gives a negative number for an absent text, so the left side is true exactly
        // when the earlier entry is gone.
        EXPECT_EQ(DocForm->IndexEntries.IndexOf(kEarlierEntry) < 0, c.entriesCleared)
            << "the entries of an earlier listing are cleared";
        EXPECT_EQ(DocForm->IndexFields.Empty(), c.fieldsCleared);
    }
}

TEST_F(ListingCommands, routine_list_is_named_after_the_highlighted_unit_and_lists_every_routine)
{
    // With Path 0 the listing is named by the bare file name, and with 1 by the text of the
    // highlighted unit as the list holds it.
    for (const std::int16_t path : {0, 1}) {
        SCOPED_TRACE(path);
        DocForm->Path = path;
        // Armed again in each round, because the poll stops at the first window it answers.
        WhenPreviewShows([](TPreviewForm&) {});
        DocForm->PrevProcMenu->trigger();
        const std::string unit = DocForm->PickList1->Item(0);
        EXPECT_EQ(DocForm->ListingFileName.str(), path ? unit : std::string("accounts.pas"));
        // No routine is selected here, so the component must receive the complete list in its
        // order.
        EXPECT_EQ(DocForm->Listing.RoutineItems, DocForm->PickList2->ItemTexts());
    }
}

TEST_F(ListingCommands, double_click_in_a_list_without_a_scanned_unit_starts_nothing)
{
    // The handlers are called directly below because an emptied list has no row to click. The
    // active path is cleared too, so no unit is left to fall back on.
    DocForm->PickList1->ClearItems();
    DocForm->PickList2->ClearItems();
    DocForm->ActiveUnitPath.clear();
    DocForm->UpdateListingCommands();
    DocForm->PickList1->OnDblClick(*DocForm->PickList1);
    DocForm->PickList2->OnDblClick(*DocForm->PickList2);
    EXPECT_TRUE(runs.empty());
}

TEST_F(ListingCommands, a_form_file_is_previewed_and_printed_by_the_form_page)
{
    FormStreamBuilder form;
    form.Header().Object("TForm1", "Form1").Property("Caption").String("Main").End();
    form.Object("TButton", "Button1").Property("Left").Int8(8).End().End();
    WriteFileBytes(Path("Panels.dfm"), form.End().End().Bytes());
    DocForm->ParseDfm(Path("Panels.dfm"));
    Highlight(0);
    // Without this flag the checks below would say nothing about form files, so the test stops
    // here.
    ASSERT_TRUE(DocForm->ListingIsForm);
    WhenPreviewShows([](TPreviewForm&) {});
    DocForm->PrevUnitMenu->trigger();
    DocForm->PrintUnitMenu->trigger();
    // Both commands add to the same list, the preview first and the print second; the dialog is
    // confirmed by the fixture's default answer.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].component, 3);
    EXPECT_EQ(runs[1].component, 3);
    EXPECT_EQ(DocForm->ListingLines.Strings(), DocForm->UnitLines.Strings());
}

} // namespace
