// "Entire project": every unit of the project read and printed in turn, each a job of its
// own, until the status window's Cancel stops the run.
#include "listing_run_fixture.h"

#include "platform/file_names.h"
#include "scrivora/controls/status_bar.h"
#include "scrivora/preview/print_status_form.h"

#include <algorithm>
#include <QAction>
#include <QPushButton>

namespace {

class WholeProject : public ListingRunTest {
protected:
    void SetUp() override
    {
        ListingRunTest::SetUp();
        // Each change of the highlighted unit, with the unit the status bar names at that
        // moment: the one read last.
        QObject::connect(DocForm->PickList1, &QListWidget::currentRowChanged, [this](int row) {
            // The text after the fixed prefix is the unit's path, cut down to its name: row 1 with
            // " Active Unit: /x/accounts.pas" is noted as "1:accounts.pas". The caption must be at
            // least as long as the prefix, or substr throws.
            const std::string caption = DocForm->ZEMStatusBar1->StatPanel().Caption();
            highlights.push_back(std::to_string(row) + ":" + NamePart(caption.substr(std::string(" Active Unit: ").size())));
        });
        const TPrintPageEvent page = DocForm->PrintPreview2->OnPrintPage;
        // The page is finished before Cancel is clicked. The job being printed is already counted,
        // so cancelInJob 1 means the first job on this printer, and 0 asks for no cancel.
        DocForm->PrintPreview2->OnPrintPage = [this, page](std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas) {
            page(info, canvas);
            if (printer->Jobs().size() == cancelInJob) DocForm->PrintPreview2->StatusWindow->CancelBtn->click();
        };
        // Replaces the fixture's handler. Dialogs are counted from 1, so declineDialog 2 refuses
        // the second one and 0 refuses none.
        SetPrintDialogHandler([this](TPrintDialog&) { return ++dialogs != declineDialog; });
    }

    std::vector<std::string> JobNames() const
    {
        std::vector<std::string> names;
        for (const RecordedJob& job : printer->Jobs()) names.push_back(NamePart(job.title));
        return names;
    }

    std::vector<std::string> highlights;
    std::size_t cancelInJob = 0;
    int dialogs = 0, declineDialog = 0;
};

TEST_F(WholeProject, cancel_stops_after_the_next_unit_is_read_and_a_new_run_prints_every_unit)
{
    OpenProject("lists", "ledger.dpr");
    Highlight(0);
    struct Run {
        const char* label;
        std::size_t cancelInJob;
        int declineDialog;
        // The highlight moves on before the next unit is read, so each entry pairs the new row
        // with the unit before it. In the cancelled run, row 1 is highlighted while accounts.pas
        // is still named, main.pas is read, and the run then stops and returns to row 0:
        // "0:main.pas".
        std::vector<std::string> jobs, highlights;
    };
    // In this order: the second run follows the cancelled one.
    const Run cases[] = {
        {"Cancel while unit 1 of 3 prints", 1, 0, {"accounts.pas"}, {"1:accounts.pas", "0:main.pas"}},
        {"the next run prints every unit", 0, 0, {"accounts.pas", "main.pas", "reports.pas"},
         {"1:accounts.pas", "2:main.pas", "0:reports.pas"}},
        {"a declined print dialog skips its unit", 0, 2, {"accounts.pas", "reports.pas"},
         {"1:accounts.pas", "2:main.pas", "0:reports.pas"}},
    };
    for (const Run& run : cases) {
        SCOPED_TRACE(run.label);
        const std::size_t jobsBefore = printer->Jobs().size();
        highlights.clear();
        dialogs = 0;
        // Turns the job number within this run into a count over all jobs recorded so far.
        cancelInJob = run.cancelInJob ? jobsBefore + run.cancelInJob : 0;
        declineDialog = run.declineDialog;
        // Switched off first, so that finding them enabled afterwards proves the run did it.
        DocForm->PrevIndexCreated->setEnabled(false);
        DocForm->PrintIndexCreated->setEnabled(false);
        DocForm->IndexEntries.Add("marker");
        DocForm->EntireProjMenu->trigger();

        const std::vector<std::string> names = JobNames();
        EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(jobsBefore), names.end()), run.jobs);
        EXPECT_EQ(highlights, run.highlights);
        EXPECT_EQ(DocForm->PickList1->ItemIndex(), 0);
        // The return to the first row must also read that unit again, after a cancelled run as
        // well as a complete one.
        EXPECT_EQ(NamePart(DocForm->ActiveUnitPath.str()), "accounts.pas");
        EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), " Active Unit: " + LowerCase(DocForm->ActiveUnitPath.str()));
        EXPECT_TRUE(DocForm->PrevIndexCreated->isEnabled());
        EXPECT_TRUE(DocForm->PrintIndexCreated->isEnabled());
        EXPECT_FALSE(DocForm->IndexCreated);
        EXPECT_LT(DocForm->IndexEntries.IndexOf("marker"), 0) << "the run starts a new index";
        // An entry holds its unit between percent signs. The cancelled run reads main.pas without
        // printing it and the last run has its dialog declined, so in neither case may that unit
        // leave entries.
        for (const std::string& entry : DocForm->IndexEntries.Strings())
            EXPECT_NE(std::find_if(run.jobs.begin(), run.jobs.end(),
                                   [&](const std::string& unit) { return entry.find("%" + unit + "%") != std::string::npos; }),
                      run.jobs.end())
                << entry << " comes from a unit the run printed";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(WholeProject, a_unit_that_cannot_be_read_is_reported_and_prints_an_empty_job)
{
    OpenProject("lists", "broken.dpr");
    Highlight(0);
    DocForm->EntireProjMenu->trigger();
    // The unreadable unit still takes its turn, as a job with an empty title, and the run goes on
    // to reports.pas.
    EXPECT_EQ(JobNames(), (std::vector<std::string>{"accounts.pas", "", "reports.pas"}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The message begins with the full path, so NamePart removes the folder and leaves the file
    // name with the rest of the sentence.
    EXPECT_EQ(NamePart(messages.Shown()[0].text), "missing.pas not found.");
}

} // namespace
