/*
 * Tests the two lists of the main window and what depends on them: the drawing of rows, the
 * enabled commands, hints, the status line, and the splitter between the lists. MainWindowLists
 * starts and shows the window and provides a temporary directory; ListsWithRoutines adds filled
 * lists, and Splitter adds mouse actions on the drag bar. ListingCommandStates writes the state
 * straight into DocForm and then calls UpdateListingCommands, while the click tests leave that
 * call to the window's own handlers.
 */
#include "main_window_fixture.h"

#include "platform/explorer_button.h"
#include "platform/recording_device.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/controls/status_bar.h"
#include "support/send_input.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/time.h>
#include <unistd.h>

namespace {

// Writes a file of the given size (sparse beyond its first byte) and time stamp.
void MakeFile(const std::string& path, long long size, const QDateTime& stamp)
{
    WriteFileBytes(path, size > 0 ? "x" : "");
    // truncate lengthens the file without writing data, so a size of 5,000,000,000 bytes takes
    // hardly any disk space.
    if (size > 1) ASSERT_EQ(truncate(path.c_str(), size), 0);
    // The time is set last, because writing and truncating both change it. The two entries are the
    // access and the modification time, in whole seconds.
    const timeval times[2] = {{stamp.toSecsSinceEpoch(), 0}, {stamp.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

// Uses the local time zone, so the hour drawn in a row equals the hour given here wherever the
// test runs.
QDateTime Local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The texts one row of a list draws, recorded with their places.
std::vector<RecordedText> DrawnRow(TPickList& list, int index, TOwnerDrawState state = 0)
{
    RecordingPaintDevice device(QSize(1200, 40), 96, 96);
    {
        // The inner block ends the painter before the recorded pages are read.
        QPainter painter(&device);
        list.DrawItem(painter, index, QRect(0, 0, 1000, list.ItemHeight()), state);
    }
    return device.Pages().empty() ? std::vector<RecordedText>{} : device.Pages().front().texts;
}

// Measures with the font recorded for this text, since the width depends on the font the row was
// drawn in.
int RightEdge(const RecordedText& text)
{
    return text.topLeft.x() + QFontMetrics(text.font).horizontalAdvance(QString::fromLatin1(text.text));
}

class MainWindowLists : public MainWindowTest {
protected:
    void SetUp() override
    {
        Start();
        // The window is shown and laid out first; rows, widths and mouse positions have no real
        // geometry before that.
        ShowAndSettle(*DocForm);
        // Ends in a slash, so Path can simply append the name, and the value can also serve as
        // ProjectDirectory.
        directory = dir.path().toStdString() + "/";
    }

    std::string Path(const char* name) const { return directory + name; }

    // A list entry as opening a project makes it: its full lower-case path and its glyph.
    void ListUnit(const std::string& path) { DocForm->PickList1->AddItem(path, DocForm->Image1); }

    // Removes the directory and its files when the fixture is destroyed.
    QTemporaryDir dir;
    std::string directory;
};

TEST_F(MainWindowLists, unit_rows_place_date_and_size_from_widest_text_whatever_the_path)
{
    MakeFile(Path("alpha.pas"), 1234567, Local(1996, 3, 7, 14, 5));
    MakeFile(Path("b.pas"), 0, Local(1975, 6, 1, 0, 30));
    // The size does not fit in 32 bits, and the year 2150 shows that only its last two digits are
    // drawn, "50".
    MakeFile(Path("huge.pas"), 5000000000LL, Local(2150, 12, 31, 23, 59));
    ListUnit(Path("alpha.pas"));
    ListUnit(Path("b.pas"));
    ListUnit(Path("huge.pas"));
    // Listed but never created, so the row has to show the missing file.
    ListUnit(Path("missing.pas"));
    // The columns are placed from this width and not from the path: with 150 the date starts at
    // 200, and the size ends at 370.
    DocForm->WidestUnitText = 150;

    struct Row {
        const char* name;
        const char* date;
        const char* size;  // nullptr: no size column
    };
    // Hours are on the 12-hour clock: 14:05 is drawn as 02:05 pm and half past midnight as 12:30
    // am.
    const Row rows[] = {{"alpha.pas", "03/07/96  02:05 pm", "1,234,567"},
                        {"b.pas", "06/01/75  12:30 am", "0"},
                        {"huge.pas", "12/31/50  11:59 pm", "5,000,000,000"},
                        {"missing.pas", "File not found", nullptr}};
    for (int index = 0; index < 4; ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.name);
        const auto texts = DrawnRow(*DocForm->PickList1, index);
        // A row draws its path, then the date, then the size; a missing file has the message in
        // the date's place and no third text. A wrong number of texts ends the test before they
        // are indexed.
        ASSERT_EQ(texts.size(), row.size ? 3u : 2u);
        EXPECT_EQ(texts[0].text, Path(row.name));
        // The path starts one pixel to the right of the glyph.
        EXPECT_EQ(texts[0].topLeft, QPoint(DocForm->Image1.width() + 1, 1));
        EXPECT_EQ(texts[1].text, row.date);
        EXPECT_EQ(texts[1].topLeft, QPoint(200, 1));
        if (!row.size) continue;
        EXPECT_EQ(texts[2].text, row.size);
        // Sizes are aligned on the right: "0" and "5,000,000,000" end at the same place. One pixel
        // either way allows for rounding in the text width.
        EXPECT_NEAR(RightEdge(texts[2]), 370, 1);
    }
}

TEST_F(MainWindowLists, unit_named_without_directory_is_found_in_project_directory)
{
    MakeFile(Path("unit1.pas"), 12, Local(2001, 1, 2, 3, 4));
    // The entry below has no directory of its own, so its date and size can only be found through
    // this one.
    DocForm->ProjectDirectory = directory;
    DocForm->WidestUnitText = 100;
    ListUnit("unit1.pas");
    const auto texts = DrawnRow(*DocForm->PickList1, 0);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "01/02/01  03:04 am");
    EXPECT_EQ(texts[2].text, "12");
}

TEST_F(MainWindowLists, routine_rows_show_glyph_and_text_only)
{
    DocForm->PickList2->AddItem("procedure TForm1.Button1Click(Sender: TObject);", DocForm->Image5);
    // Drawn as selected, to check the highlight colour as well; the routine list has no date and
    // size columns.
    const auto texts = DrawnRow(*DocForm->PickList2, 0, odSelected);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].topLeft, QPoint(DocForm->Image5.width() + 1, 1));
    EXPECT_EQ(texts[0].color, ToQColor(clHighlightText));
}

// One situation of the main window and the commands expected in it. The flags say how the test
// prepares the lists; routineSelected needs routinesListed, because the second routine is the one
// selected.
struct CommandState {
    // Also used as the name of the test case, so it may hold only letters, digits and underscores.
    const char* label;
    bool unitListed, unitHighlighted, routinesListed, routineSelected, project;
    // Enabled: Copy, PrevProc, PrevUnit, PrevProj, PrintProc, PrintUnit, PrintProj, EntireProj.
    std::array<bool, 8> enabled;
    // Expected on both the preview and the print command for the unit; it changes when routines
    // are selected.
    const char* unitCaption;
};

// GoogleTest finds this function by the argument's type and prints the label instead of the raw
// bytes of the structure.
void PrintTo(const CommandState& row, std::ostream* out) { *out << row.label; }

class ListingCommandStates : public MainWindowLists,
                             public ::testing::WithParamInterface<CommandState> {};

TEST_P(ListingCommandStates, follow_what_is_open_and_selected)
{
    const CommandState& row = GetParam();
    DocForm->ProjectLoaded = row.project;
    if (row.unitListed) {
        ListUnit(Path("a.pas"));
        ListUnit(Path("b.pas"));
    }
    if (row.unitHighlighted) {
        // The second unit is highlighted, and ActiveUnitPath is set to match, as if that unit had
        // been scanned.
        DocForm->PickList1->SetItemIndex(1);
        DocForm->ActiveUnitPath = Path("b.pas");
    }
    if (row.routinesListed) {
        DocForm->PickList2->AddItem("function A: Integer;");
        DocForm->PickList2->AddItem("procedure B;");
    }
    if (row.routineSelected) DocForm->PickList2->SetSelected(1, true);
    DocForm->UpdateListingCommands();
    // Has to keep the order given in CommandState, because the two arrays are compared position by
    // position.
    const std::array<bool, 8> enabled = {
        DocForm->CopyBtn->isEnabled(),       DocForm->PrevProcMenu->isEnabled(),
        DocForm->PrevUnitMenu->isEnabled(),  DocForm->PrevProjMenu->isEnabled(),
        DocForm->PrintProcMenu->isEnabled(), DocForm->PrintUnitMenu->isEnabled(),
        DocForm->PrintProjMenu->isEnabled(), DocForm->EntireProjMenu->isEnabled()};
    EXPECT_EQ(enabled, row.enabled);
    EXPECT_EQ(DocForm->PrevUnitMenu->text().toStdString(), row.unitCaption);
    EXPECT_EQ(DocForm->PrintUnitMenu->text().toStdString(), row.unitCaption);
    // The two index commands stay disabled in each of the listed states.
    EXPECT_FALSE(DocForm->PrintIndexCreated->isEnabled());
    EXPECT_FALSE(DocForm->PrevIndexCreated->isEnabled());
}

// One-character names keep the rows below readable as a table.
constexpr bool o = true, _ = false;
// In the rows, Copy needs a selected routine, and the project commands need both a project and a
// highlighted unit: "project_without_highlighted_unit" has everything off, and "unit_alone" has
// only the procedure and unit commands on.
INSTANTIATE_TEST_SUITE_P(
    States, ListingCommandStates,
    ::testing::Values(
        CommandState{"nothing_open", _, _, _, _, _, {_, _, _, _, _, _, _, _}, "&Highlited unit"},
        CommandState{"project_without_highlighted_unit", o, _, _, _, o,
                     {_, _, _, _, _, _, _, _}, "&Highlited unit"},
        CommandState{"project_with_highlighted_unit", o, o, o, _, o,
                     {_, o, o, o, o, o, o, o}, "&Highlited unit"},
        CommandState{"project_with_selected_routine", o, o, o, o, o,
                     {o, o, o, o, o, o, o, o}, "&Highlited procedures and functions"},
        CommandState{"unit_alone", o, o, o, _, _, {_, o, o, _, o, o, _, _}, "&Highlited unit"},
        CommandState{"unit_alone_with_selected_routine", o, o, o, o, _,
                     {o, o, o, _, o, o, _, _}, "&Highlited procedures and functions"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindowLists, select_and_clear_change_routine_list_only_and_reset_caption)
{
    ListUnit(Path("a.pas"));
    ListUnit(Path("b.pas"));
    DocForm->PickList1->SetItemIndex(0);
    DocForm->ActiveUnitPath = Path("a.pas");
    for (const char* routine : {"function A: Integer;", "procedure B;", "procedure C;"})
        DocForm->PickList2->AddItem(routine);
    DocForm->SelectBtn->click();
    EXPECT_EQ(DocForm->PickList2->SelCount(), 3);
    // Still the one unit highlighted above; selecting everything applies to the routines and not
    // to the units.
    EXPECT_EQ(DocForm->PickList1->SelCount(), 1);
    EXPECT_TRUE(DocForm->CopyBtn->isEnabled());
    EXPECT_EQ(DocForm->PrevUnitMenu->text(), "&Highlited procedures and functions");
    DocForm->ClearBtn->click();
    EXPECT_EQ(DocForm->PickList2->SelCount(), 0);
    // Clearing leaves the unit highlighted, which is why the unit command stays enabled and only
    // its caption goes back.
    EXPECT_TRUE(DocForm->PickList1->Selected(0));
    EXPECT_FALSE(DocForm->CopyBtn->isEnabled());
    EXPECT_EQ(DocForm->PrevUnitMenu->text(), "&Highlited unit");
    EXPECT_TRUE(DocForm->PrevUnitMenu->isEnabled());
}

// A unit with three routines, the first unit highlighted and scanned as a click leaves it.
class ListsWithRoutines : public MainWindowLists {
protected:
    void SetUp() override
    {
        MainWindowLists::SetUp();
        ListUnit(Path("a.pas"));
        ListUnit(Path("b.pas"));
        DocForm->PickList1->SetItemIndex(0);
        DocForm->ActiveUnitPath = Path("a.pas");
        for (const char* routine : {"function A: Integer;", "procedure B;", "procedure C;"})
            DocForm->PickList2->AddItem(routine);
        // The lists were filled directly, so the commands are brought into line here before a test
        // clicks anything.
        DocForm->UpdateListingCommands();
    }
    void ClickRow(TPickList& list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget around it.
        SendClick(*list.viewport(), list.visualItemRect(list.item(row)).center(), modifiers);
    }
    bool CopyEnabled() const { return DocForm->CopyBtn->isEnabled(); }
    std::string UnitCaption() const { return DocForm->PrevUnitMenu->text().toStdString(); }
};

// Every change of the routine selection leaves the commands as UpdateListingCommands sets
// them, also a click on the list's empty part, which clears the selection.
TEST_F(ListsWithRoutines, every_routine_selection_change_updates_the_commands)
{
    TPickList& routines = *DocForm->PickList2;
    ClickRow(routines, 1);
    EXPECT_TRUE(CopyEnabled());
    EXPECT_EQ(UnitCaption(), "&Highlited procedures and functions");
    // Three pixels above the lower edge, well below the three rows; the next check makes sure that
    // no row lies there.
    const QPoint emptyPart(20, routines.viewport()->height() - 3);
    ASSERT_EQ(routines.itemAt(emptyPart), nullptr);
    SendClick(*routines.viewport(), emptyPart);
    EXPECT_EQ(routines.SelCount(), 0);
    EXPECT_FALSE(CopyEnabled());
    EXPECT_EQ(UnitCaption(), "&Highlited unit");
    routines.setFocus();
    SendKey(routines, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(routines.SelCount(), 3);
    EXPECT_TRUE(CopyEnabled());
    // Takes the selection apart row by row: Ctrl+Space switches off the current row, still row 1
    // from the first click, and the two Ctrl+clicks switch off rows 0 and 2, so the count goes
    // from 3 to 0.
    SendKey(routines, Qt::Key_Space, Qt::ControlModifier, " ");
    ClickRow(routines, 0, Qt::ControlModifier);
    ClickRow(routines, 2, Qt::ControlModifier);
    EXPECT_EQ(routines.SelCount(), 0);
    EXPECT_FALSE(CopyEnabled());
    EXPECT_EQ(UnitCaption(), "&Highlited unit");
}

TEST_F(ListsWithRoutines, ctrl_click_on_the_highlighted_unit_keeps_it_highlighted)
{
    // The fixture only lists this path. The click scans the unit, so the file has to exist, with a
    // routine the prepared list does not have in this form.
    WriteFileBytes(Path("a.pas"), "unit A;\nimplementation\nprocedure B;\nbegin\nend;\nend.\n");
    TPickList& units = *DocForm->PickList1;
    // In a list with extended selection Ctrl+click would switch the row off; here the unit must
    // stay highlighted and be scanned.
    ClickRow(units, 0, Qt::ControlModifier);
    EXPECT_TRUE(units.Selected(0));
    // The scan replaces the three prepared routines by the one in the file, in lower case.
    EXPECT_EQ(DocForm->PickList2->ItemTexts(), std::vector<std::string>{"procedure b;"});
    EXPECT_TRUE(DocForm->PrevUnitMenu->isEnabled());
    EXPECT_TRUE(DocForm->PrintUnitMenu->isEnabled());
}

TEST_F(MainWindowLists, lists_show_their_hints_only_while_show_hint_is_set)
{
    EXPECT_EQ(DocForm->PickList1->toolTip(), "Double click to preview the selected unit.");
    EXPECT_EQ(DocForm->PickList2->toolTip(),
              "Double click to preview a selected function or procedure.");
    DocForm->PickList2->SetShowHint(false);
    EXPECT_EQ(DocForm->PickList2->toolTip(), "");
    // A hint set while hints are off is kept but not shown; it appears once they are switched on
    // again.
    DocForm->PickList2->SetHint("Other");
    EXPECT_EQ(DocForm->PickList2->toolTip(), "");
    DocForm->PickList2->SetShowHint(true);
    EXPECT_EQ(DocForm->PickList2->toolTip(), "Other");
}

TEST_F(MainWindowLists, mouse_over_lists_names_the_scanned_unit)
{
    const auto moveOver = [](TPickList& list) { SendMouseMove(*list.viewport(), QPoint(20, 5)); };
    moveOver(*DocForm->PickList1);
    // No unit has been scanned yet, so nothing follows the prefix.
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), " Unit: ");
    DocForm->ActiveUnitPath = Path("a.pas");
    // The routine list reports the same unit as the unit list, since both take it from
    // ActiveUnitPath.
    moveOver(*DocForm->PickList2);
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), " Unit: " + Path("a.pas"));
}

TEST_F(MainWindowLists, resize_gives_unit_list_a_third_of_group_box_and_moves_label)
{
    // A third is rounded to the nearest pixel: 901 / 3 = 300.33 gives 300, and 902 / 3 = 300.67
    // gives 301.
    for (const auto& [groupWidth, listWidth] : {std::pair{901, 300}, std::pair{902, 301}}) {
        // The group box grows with the window, so the window is changed by the amount the box is
        // off; the check after it confirms that the box has the wanted width.
        DocForm->resize(DocForm->width() + groupWidth - DocForm->GroupBox1->width(),
                        DocForm->height());
        QApplication::processEvents();
        ASSERT_EQ(DocForm->GroupBox1->width(), groupWidth);
        EXPECT_EQ(DocForm->PickList1->width(), listWidth);
        // The label stands five pixels to the right of the routine list's left edge, measured
        // inside the group box.
        EXPECT_EQ(DocForm->lbControls->x(),
                  DocForm->PickList2->mapTo(DocForm->GroupBox1, QPoint(0, 0)).x() + 5);
    }
}

// Drags the splitter with real mouse events. They all go to the drag bar, even when the pointer is
// over a list, as the widget that was pressed receives the moves and the release. A test calls
// Press, MoveTo and Release in that order.
class Splitter : public MainWindowLists {
protected:
    // Mouse positions in a list's client area, as the drag bar receives them.
    QPoint At(TPickList& list, int x) const
    {
        // Goes through screen coordinates, because the list's viewport and the drag bar have
        // different origins.
        return DocForm->DragBar->mapFromGlobal(list.viewport()->mapToGlobal(QPoint(x, 30)));
    }
    void Press() { SendMouse(*DocForm->DragBar, QEvent::MouseButtonPress, QPoint(2, 30), Qt::LeftButton, Qt::LeftButton); }
    void MoveTo(QPoint at) { SendMouseMove(*DocForm->DragBar, at, Qt::LeftButton); }
    void Release(QPoint at)
    {
        SendMouse(*DocForm->DragBar, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        // The drop changes widths, and these are final only after the layouts have run.
        Settle();
    }
    // Lets every layout level take up the change: each one posts its request to the next.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
    }
};

TEST_F(Splitter, unit_list_cannot_be_dragged_narrower_than_181)
{
    TPickList& units = *DocForm->PickList1;
    const int before = units.width();
    Press();
    MoveTo(At(units, 190));
    // While a position is accepted, these two fields hold the list that shows the line and the
    // line's x in that list.
    EXPECT_EQ(DocForm->SplitterLineList, &units);
    EXPECT_EQ(DocForm->SplitterLineX, 190);
    MoveTo(At(units, 180));
    // A refused position removes the line: no list, and -10 as the x that stands for no line.
    EXPECT_EQ(DocForm->SplitterLineList, nullptr);
    EXPECT_EQ(DocForm->SplitterLineX, -10);
    Release(At(units, 180));
    // A drop where no line is shown leaves the width as it was.
    EXPECT_EQ(units.width(), before);
}

TEST_F(Splitter, drop_in_unit_list_sets_its_width)
{
    TPickList& units = *DocForm->PickList1;
    Press();
    MoveTo(At(units, 185));
    Release(At(units, 185));
    // Inside the unit list the x of the drop is the new width itself.
    EXPECT_EQ(units.width(), 185);
    EXPECT_EQ(DocForm->SplitterLineList, nullptr);
    EXPECT_EQ(DocForm->lbControls->x(),
              DocForm->PickList2->mapTo(DocForm->GroupBox1, QPoint(0, 0)).x() + 5);
}

TEST_F(Splitter, drop_in_routine_list_widens_unit_list_by_x)
{
    TPickList& units = *DocForm->PickList1;
    TPickList& routines = *DocForm->PickList2;
    const int before = units.width();
    Press();
    MoveTo(At(routines, 40));
    EXPECT_EQ(DocForm->SplitterLineList, &routines);
    Release(At(routines, 40));
    // Inside the routine list x counts from that list's left edge, so it is added to the old
    // width: a drop at 40 makes the unit list 40 pixels wider.
    EXPECT_EQ(units.width(), before + 40);
    EXPECT_EQ(DocForm->SplitterLineList, nullptr);
}

// On a window of 640 pixels a drop far into the routine list gives the unit list the width it
// asks for; the window keeps its size, and so does the routine list's last pixel.
TEST_F(Splitter, drop_near_the_right_edge_gives_its_width_and_the_window_keeps_its_size)
{
    DocForm->resize(640, 480);
    Settle();
    TPickList& units = *DocForm->PickList1;
    TPickList& routines = *DocForm->PickList2;
    for (const bool lastPixel : {false, true}) {
        SCOPED_TRACE(lastPixel ? "last pixel" : "x = 340");
        // Gives the unit list its third of the group box again, so the second round does not start
        // from the width left by the first.
        DocForm->FormResize();
        const int x = lastPixel ? routines.viewport()->width() - 1 : 340;
        // Taken before the drag, while the unit list still has its starting width.
        const int expected = units.width() + x;
        Press();
        MoveTo(At(routines, x));
        ASSERT_EQ(DocForm->SplitterLineList, &routines);
        Release(At(routines, x));
        // The wider unit list must take its room from the routine list and not push the window
        // outwards.
        EXPECT_EQ(DocForm->width(), 640);
        EXPECT_EQ(units.width(), expected);
        EXPECT_GT(routines.width(), 0);
        EXPECT_EQ(DocForm->lbControls->x(), routines.mapTo(DocForm->GroupBox1, QPoint(0, 0)).x() + 5);
    }
}

// A unit list made wide on a large window does not hold the window wide when it is made
// small again: the resize gives the list its third of the smaller group box.
TEST_F(Splitter, wide_unit_list_does_not_keep_the_window_from_getting_smaller)
{
    DocForm->resize(1900, 480);
    Settle();
    // Makes sure that the list really is wide before the window shrinks; otherwise the test would
    // prove nothing.
    ASSERT_GT(DocForm->PickList1->width(), 600);
    DocForm->resize(640, 480);
    Settle();
    EXPECT_EQ(DocForm->width(), 640);
    // The same rounding as on any resize, to the nearest pixel of a third.
    EXPECT_EQ(DocForm->PickList1->width(), int(std::lround(DocForm->GroupBox1->width() / 3.0)));
}

// Both edges of the band the splitter may be dropped in, asked of the handlers directly: the
// unit list refuses x <= 180, the routine list refuses x >= its width. Another drag source is
// refused by both; the unit list leaves the line shown alone, the routine list removes it.
TEST_F(Splitter, limits_of_the_drop_positions_in_both_lists)
{
    TPickList& units = *DocForm->PickList1;
    TPickList& routines = *DocForm->PickList2;
    const int width = routines.width();
    struct Position {
        TPickList* list;
        int x;
        bool accepted;
    };
    // Each edge is tried on both sides: 181 and 180 in the unit list, width - 1 and width in the
    // routine list.
    for (const Position& at : {Position{&units, 181, true}, Position{&units, 180, false},
                               Position{&routines, width - 1, true},
                               Position{&routines, width, false}}) {
        SCOPED_TRACE(testing::Message() << (at.list == &units ? "units " : "routines ") << at.x);
        // A line is already shown before the call, so a refusal has something to remove.
        DocForm->DrawSplitterLine(units, 200, dsDragMove);
        // Starts as the opposite of the expected answer, so a handler that did not set it would
        // fail.
        bool accept = !at.accepted;
        const auto over = at.list == &units ? &TDocForm::PickList1DragOver
                                            : &TDocForm::PickList2DragOver;
        (DocForm->*over)(*at.list, *DocForm->DragBar, at.x, 10, dsDragMove, accept);
        EXPECT_EQ(accept, at.accepted);
        EXPECT_EQ(DocForm->SplitterLineList, at.accepted ? at.list : nullptr);
        EXPECT_EQ(DocForm->SplitterLineX, at.accepted ? at.x : -10);
        // Removes the accepted line, so the next position starts without one.
        DocForm->EraseSplitterLine();
    }
    // Any object other than the drag bar stands for a foreign drag source; both positions tried
    // with it, 250 and 20, are ones the lists would not refuse for their x.
    QObject stranger;
    DocForm->DrawSplitterLine(units, 200, dsDragMove);
    bool accept = true;
    DocForm->PickList1DragOver(units, stranger, 250, 10, dsDragMove, accept);
    EXPECT_FALSE(accept);
    // The line drawn at 200 is still there, so the next call has one to remove.
    EXPECT_EQ(DocForm->SplitterLineList, &units);
    EXPECT_EQ(DocForm->SplitterLineX, 200);
    accept = true;
    DocForm->PickList2DragOver(routines, stranger, 20, 10, dsDragMove, accept);
    EXPECT_FALSE(accept);
    EXPECT_EQ(DocForm->SplitterLineList, nullptr);
}

TEST_F(Splitter, line_moves_from_list_to_list_and_leaves_no_trace)
{
    TPickList& units = *DocForm->PickList1;
    TPickList& routines = *DocForm->PickList2;
    // Taken before the drag as the picture to compare with; it shows the routine list without a
    // line.
    const QImage clean = routines.viewport()->grab().toImage();
    Press();
    MoveTo(At(routines, 30));
    MoveTo(At(routines, 60));
    // The line is visible now at 60. Moving on from 30 must also have erased the first line, which
    // the later comparison with the clean picture proves.
    EXPECT_NE(routines.viewport()->grab().toImage(), clean);
    MoveTo(At(units, 190));
    EXPECT_EQ(DocForm->SplitterLineList, &units);
    // Moving into the other list restores the routine list pixel by pixel.
    EXPECT_EQ(routines.viewport()->grab().toImage(), clean);
    // 100 lies below the limit of 181, so the release is refused and must still take the line
    // away.
    Release(At(units, 100));
    EXPECT_EQ(DocForm->SplitterLineList, nullptr);
}

}  // namespace
