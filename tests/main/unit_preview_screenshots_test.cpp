// Pictures of the preview of a long unit as a user reaches it: the unit file opened, its unit
// highlighted, Preview "&Highlited unit"; pages 1 and 2 at 100 % and the two-page view, then,
// with "&Block diagram" ticked in the Format dialog, two pages deep in the implementation.
// tools/unit_preview_screenshots.sh runs this under Xvfb and keeps the pictures in the
// folder that SCRIVA_SCREENSHOT_DIR names.
#include "listing_run_fixture.h"

#include "bench/generated_unit.h"
#include "platform/open_dialog.h"
#include "scrivora/main/format_form.h"
#include "scrivora/preview/paint_box.h"
#include "scrivora/source/text_helpers.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

// Lets the window take its new size and paint before it is grabbed.
void Settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class UnitPreviewScreenshots : public ListingRunTest {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("SCRIVA_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "SCRIVA_SCREENSHOT_DIR names no folder";
        // Line numbers, header and footer, separators and bold routine names; the listing in
        // Courier New.
        settings = "[Fonts]\r\nBName=Courier New\r\n[Header]\r\nLine1A=2\r\n[Footer]\r\nLine3B=3\r\n"
                   "[Switch]\r\nLineNo=1\r\nHeader=1\r\nFooter=1\r\nSpacer=1\r\nBold=1\r\n";
        ListingRunTest::SetUp();
    }

    void Save(TPreviewForm& window, const char* name)
    {
        Settle();
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        EXPECT_TRUE(shot.save(folder + "/unit_" + name + ".png")) << name;
        shots.push_back(shot);
    }

    // The page that shows the heading of the routine, known once every page is laid out.
    std::int16_t PageOf(const std::string& routine) const
    {
        for (const std::string& entry : DocForm->IndexEntries.Strings())
            if (entry.rfind(routine + "%", 0) == 0) {
                TStringList fields;
                SplitToList(entry, "%", fields);
                return static_cast<std::int16_t>(std::stoi(fields[3]));
            }
        return 1;
    }

    QString folder;
    std::vector<QImage> shots;
};

TEST_F(UnitPreviewScreenshots, long_unit_page_by_page_and_with_its_block_diagram)
{
    const std::string unit = Path("OrderRows.pas");
    WriteFileBytes(unit, generated_unit::GenerateUnit(40));
    SetOpenDialogHandler([&](const OpenDialogRequest&) { return std::optional(unit); });
    DocForm->OpenFileBtn->click();
    SetOpenDialogHandler({});
    ASSERT_EQ(DocForm->PickList1->ItemIndex(), 0);
    ASSERT_GT(DocForm->UnitLines.Count(), 4000u);

    // The preview window fills the screen, as a user who reads a listing makes it.
    const QRect screen = DocForm->screen()->availableGeometry();
    WhenPreviewShows([&](TPreviewForm& window) {
        window.setGeometry(screen);
        Save(window, "page1_100");
        window.NextPage();
        Save(window, "page2_100");
        window.TwoPageBut->click();
        Save(window, "two_pages");
    });
    DocForm->PrevUnitMenu->trigger();

    QTimer::singleShot(0, [] {
        FormatFrm->CheckBox2->click();
        FormatFrm->close();
    });
    DocForm->FormatBtn->click();
    ASSERT_EQ(DocForm->Blocks, 1);

    WhenPreviewShows([&](TPreviewForm& window) {
        window.setGeometry(screen);
        window.GoLastPage();
        window.GotoPage(PageOf("post (torderrow0)"));
        window.PB1->update();
        Save(window, "blocks_page_100");
        window.NextPage();
        Save(window, "blocks_next_page_100");
        window.TwoPageBut->click();
        window.PriorPage();
        Save(window, "blocks_two_pages");
    });
    DocForm->PrevUnitMenu->trigger();

    ASSERT_EQ(shots.size(), 6u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NE(shots[i], shots[i - 1]) << "picture " << i;
}

} // namespace
