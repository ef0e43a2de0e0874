// A real project opened in the main window: its units listed with dates and sizes, a click
// that scans a unit, and a unit that is missing.
#include "support/form_stream_builder.h"
#include "main_window_fixture.h"

#include "platform/explorer_button.h"
#include "platform/recording_device.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/controls/status_bar.h"
#include "scrivora/source/form_converter.h"
#include "support/send_input.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <filesystem>
#include <sys/time.h>

namespace {

std::vector<RecordedText> DrawnRow(TPickList& list, int index)
{
    RecordingPaintDevice device(QSize(1200, 40), 96, 96);
    {
        QPainter painter(&device);
        list.DrawItem(painter, index, QRect(0, 0, 1000, list.ItemHeight()), 0);
    }
    return device.Pages().empty() ? std::vector<RecordedText>{} : device.Pages().front().texts;
}

int RightEdge(const RecordedText& text)
{
    return text.topLeft.x() +
           QFontMetrics(text.font).horizontalAdvance(QString::fromLatin1(text.text));
}

class ProjectLists : public MainWindowTest {
protected:
    void SetUp() override
    {
        Start();
        ShowAndSettle(*DocForm);
        directory = dir.path().toStdString() + "/";
        for (const auto& entry : std::filesystem::directory_iterator(FIXTURE_DIR "/lists"))
            std::filesystem::copy(entry.path(), directory + entry.path().filename().string());
    }

    void Stamp(const char* name, const QDateTime& when)
    {
        const timeval times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(utimes((directory + name).c_str(), times), 0);
    }

    void ClickUnit(int index)
    {
        TPickList& units = *DocForm->PickList1;
        SendClick(*units.viewport(), units.visualItemRect(units.item(index)).center());
    }

    QTemporaryDir dir;
    std::string directory;
};

TEST_F(ProjectLists, three_units_are_listed_with_dates_and_sizes_in_fitting_columns)
{
    Stamp("MAIN.PAS", QDateTime(QDate(1996, 4, 2), QTime(9, 15)));
    Stamp("accounts.pas", QDateTime(QDate(1997, 11, 20), QTime(16, 40)));
    Stamp("reports.pas", QDateTime(QDate(2026, 1, 1), QTime(0, 5)));
    DocForm->ParseDpr(directory + "ledger.dpr");
    TPickList& units = *DocForm->PickList1;
    ASSERT_EQ(units.Count(), 3);
    const std::string lower = LowerCase(directory);
    EXPECT_EQ(units.ItemTexts(), (std::vector<std::string>{lower + "accounts.pas",
                                                           lower + "main.pas",
                                                           lower + "reports.pas"}));
    const char* dates[] = {"11/20/97  04:40 pm", "04/02/96  09:15 am", "01/01/26  12:05 am"};
    const char* sizes[] = {"405", "283", "343"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto texts = DrawnRow(units, index);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1].text, dates[index]);
        EXPECT_EQ(texts[2].text, sizes[index]);
        // Nothing overlaps: path, then date, then size, in that order with room between.
        EXPECT_LT(RightEdge(texts[0]), texts[1].topLeft.x());
        EXPECT_LT(RightEdge(texts[1]), texts[2].topLeft.x());
        EXPECT_EQ(texts[1].topLeft.x(), DocForm->WidestUnitText + 50);
        EXPECT_NEAR(RightEdge(texts[2]), DocForm->WidestUnitText + 220, 1);
    }
    EXPECT_FALSE(DocForm->PrevUnitMenu->isEnabled());
}

TEST_F(ProjectLists, clicking_a_unit_scans_it_and_names_it_in_the_status_bar)
{
    DocForm->ParseDpr(directory + "ledger.dpr");
    ClickUnit(0);
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(),
              " Active Unit: " + LowerCase(directory) + "accounts.pas");
    EXPECT_EQ(DocForm->PickList2->Count(), 2);
    EXPECT_TRUE(DocForm->PrevUnitMenu->isEnabled());
    EXPECT_TRUE(DocForm->EntireProjMenu->isEnabled());
    EXPECT_FALSE(DocForm->CopyBtn->isEnabled());

    DocForm->PickList2->SetSelected(0, true);
    DocForm->UpdateListingCommands();
    ASSERT_TRUE(DocForm->CopyBtn->isEnabled());
    ClickUnit(2);
    EXPECT_EQ(DocForm->PickList2->Count(), 3);
    EXPECT_EQ(DocForm->PickList2->SelCount(), 0);
    EXPECT_FALSE(DocForm->CopyBtn->isEnabled());
    EXPECT_EQ(DocForm->PrevUnitMenu->text(), "&Highlited unit");
}

TEST_F(ProjectLists, missing_unit_is_reported_and_the_list_keeps_every_entry)
{
    DocForm->ParseDpr(directory + "broken.dpr");
    TPickList& units = *DocForm->PickList1;
    ASSERT_EQ(units.Count(), 3);
    const auto texts = DrawnRow(units, 1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "File not found");
    ClickUnit(1);
    EXPECT_FALSE(messages.Shown().empty());
    EXPECT_EQ(units.Count(), 3);
    EXPECT_EQ(DocForm->PickList2->Count(), 0);
    EXPECT_FALSE(DocForm->PrevUnitMenu->isEnabled());
}

TEST_F(ProjectLists, clicking_an_open_form_scans_its_objects_and_leaves_project_commands_off)
{
    FormStreamBuilder form;
    form.Header().Object("TForm1", "Form1").Property("Caption").String("Main").End();
    form.Object("TButton", "Button1").Property("Left").Int8(8).End().End();
    const std::string formFile = directory + "Panels.dfm";
    WriteFileBytes(formFile, form.End().End().Bytes());
    ASSERT_TRUE(ConvertFormToText(formFile, DocForm->FormTextFileName));
    DocForm->FormFileLoaded = 1;
    DocForm->PickList1->AddItem(LowerCase(formFile), DocForm->Image8);
    ClickUnit(0);
    EXPECT_EQ(DocForm->PickList2->ItemTexts(),
              (std::vector<std::string>{"object button1 : tbutton", "object form1 : tform1"}));
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), " Active Unit: " + LowerCase(formFile));
    EXPECT_TRUE(DocForm->PrevUnitMenu->isEnabled());
    EXPECT_TRUE(DocForm->PrintProcMenu->isEnabled());
    EXPECT_FALSE(DocForm->PrevProjMenu->isEnabled());
    EXPECT_FALSE(DocForm->EntireProjMenu->isEnabled());
    EXPECT_FALSE(DocForm->CopyBtn->isEnabled());
}

// With SCRIVA_SCREENSHOT naming a PNG file, saves the window with a project open and a unit
// scanned (tools/lists_screenshot.sh runs this under a virtual X server).
// The window is made wider and the splitter dragged until the date and size columns show.
TEST_F(ProjectLists, window_with_open_project_for_screenshot)
{
    const QByteArray output = qgetenv("SCRIVA_SCREENSHOT");
    if (output.isEmpty()) GTEST_SKIP() << "SCRIVA_SCREENSHOT names no file";
    DocForm->resize(900, 560);
    QApplication::processEvents();
    DocForm->ParseDpr(directory + "ledger.dpr");
    ClickUnit(2);
    DocForm->PickList2->SetSelected(1, true);
    DocForm->UpdateListingCommands();

    TPanel& bar = *DocForm->DragBar;
    TPickList& routines = *DocForm->PickList2;
    const QPoint drop = bar.mapFromGlobal(routines.viewport()->mapToGlobal(QPoint(160, 40)));
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(2, 40), Qt::LeftButton, Qt::LeftButton);
    SendMouseMove(bar, drop, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, drop, Qt::LeftButton, Qt::NoButton);
    SendMouseMove(*DocForm->PickList1->viewport(), QPoint(30, 30));

    // The clock and date show from the first tick of their timer on.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1200) QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(DocForm->ZEMStatusBar1->TimePanel().Caption().empty());
    ASSERT_TRUE(DocForm->grab().save(QString::fromLocal8Bit(output)));
}

}  // namespace
