/*
 * Runs the main window's copy command from the routine list to the clipboard. The fixture scans a
 * unit file into UnitLines and RoutineEntries and puts the headings into PickList2; a test selects
 * headings there and clicks CopyBtn. That click opens frmCopy modally, so whatever has to happen
 * inside the window is queued on a timer beforehand. The oversized selection queues nothing,
 * because it must end in a message without the window being left open.
 */
#include "main_window_fixture.h"

#include "platform/explorer_button.h"
#include "platform/text_file.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/main/copy_form.h"
#include "scrivora/source/unit_scanner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class CopyCommandTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        Start();
        TextFileReader reader(FIXTURE_DIR "/copy/shapes.pas");
        UnitScanFlags flags;
        for (const RoutineHeading& heading :
             ScanUnitText(reader, {}, DocForm->UnitLines, DocForm->RoutineEntries, flags))
            DocForm->PickList2->AddItem(heading.text);
        // Enabled by hand, since the list was filled without a click on a unit; Qt ignores click()
        // on a disabled button.
        DocForm->CopyBtn->setEnabled(true);
    }

    void Select(std::initializer_list<const char*> headings)
    {
        // The text must match the list entry exactly, lower case included; a heading that matches
        // no entry is passed over silently.
        for (const char* heading : headings)
            for (int i = 0; i < DocForm->PickList2->Count(); ++i)
                if (DocForm->PickList2->Item(i) == heading) DocForm->PickList2->SetSelected(i, true);
    }
};

TEST_F(CopyCommandTest, three_selected_routines_reach_the_clipboard_exactly)
{
    // Named in another order than the list's, so the result shows that the list decides the order.
    Select({"procedure draw ( s : string );", "procedure clear;",
            "function area ( w, h : integer ) : integer;"});
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTimer::singleShot(0, frmCopy, [] {
        frmCopy->SpeedButton11->click();
        frmCopy->CopyBtn->click();
    });
    DocForm->CopyBtn->click();

    // In the list's alphabetical order; the blank line after each "end;" stays.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "function area ( w, h : integer ) : integer;\nbegin \nResult := W * H;  \nend;  \n \n"
              "procedure Clear;  \nbegin \nCount := 0;  \nend;  \n \n"
              "procedure draw ( s : string );\nbegin \nWriteln ( S );  \nend;  \n ");
    EXPECT_TRUE(DocForm->ListingLines.Empty());
    EXPECT_FALSE(frmCopy->isVisible());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(CopyCommandTest, selection_past_32k_shows_the_message_and_copies_nothing)
{
    // Fill the first routine's body past the text box's capacity.
    std::size_t start = 0;
    while (!DocForm->UnitLines[start].starts_with("procedure Clear")) ++start;
    // 200 lines of 200 characters make 40,000, more than 32K (32,768). They go in two lines below
    // the heading, so the heading keeps its place in UnitLines while the rest of the unit moves
    // down.
    for (int i = 0; i < 200; ++i) DocForm->UnitLines.Insert(start + 2, std::string(200, 'x'));
    Select({"procedure clear;"});
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    DocForm->CopyBtn->click();

    // Stops the test when no message came, since the next checks read the first one.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "The maximum allowable text is 32K. Reduce the amount of text selected.");
    EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_FALSE(frmCopy->isVisible());
    EXPECT_TRUE(frmCopy->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(DocForm->ListingLines.Empty());
    // The refused copy also drops the selection, and with nothing selected the command is off.
    EXPECT_FALSE(DocForm->CopyBtn->isEnabled());
    EXPECT_EQ(DocForm->PickList2->SelCount(), 0);
}

TEST_F(CopyCommandTest, no_selection_opens_an_empty_copy_window)
{
    bool shown = false;
    QTimer::singleShot(0, frmCopy, [&shown] {
        // Looked at from inside the modal loop, as the window is closed again by the time click()
        // returns.
        shown = frmCopy->isVisible() && frmCopy->Memo1->toPlainText().isEmpty();
        frmCopy->ExplorerButton3->click();
    });
    DocForm->CopyBtn->click();
    EXPECT_TRUE(shown);
}

}  // namespace
