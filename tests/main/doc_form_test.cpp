#include "main_window_fixture.h"

#include "platform/application_hints.h"
#include "platform/explorer_button.h"
#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/controls/status_bar.h"
#include "scrivora/main/memory_form.h"
#include "scrivora/preview/print_preview.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <sys/stat.h>

namespace {

std::vector<std::string> Captions(const QMenu* menu)
{
    std::vector<std::string> captions;
    for (const QAction* item : menu->actions())
        captions.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    return captions;
}

TEST_F(MainWindowTest, window_starts_with_its_captions_menus_and_disabled_commands)
{
    Start();
    EXPECT_EQ(DocForm->windowTitle(), "Scrivora");
    EXPECT_EQ(DocForm->size(), QSize(640, 480));
    EXPECT_EQ(DocForm->GroupBox1->title(), "Units and Forms");
    EXPECT_EQ(DocForm->lbControls->text(), "Procedures and Functions");
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), "  Kelvane, Incorporated");
    EXPECT_EQ(Captions(DocForm->File1),
              (std::vector<std::string>{"&Open File...", "&Printer Setup...", "&Memory Available...", "-", "&1 ",
                                        "&2 ", "&3 ", "&4 ", "-", "E&xit"}));
    EXPECT_EQ(Captions(DocForm->Help1),
              (std::vector<std::string>{"&Contents...", "&Index...", "-", "&About Scrivora..."}));
    EXPECT_EQ(Captions(DocForm->PopupMenu3),
              (std::vector<std::string>{"&Highlited unit", "&Procedures and functions list", "Project &source file",
                                        "-", "&Entire project", "&Index Listing"}));
    EXPECT_EQ(Captions(DocForm->PopupMenu1),
              (std::vector<std::string>{"&Highlited unit", "&Procedures and functions list", "Project &source file",
                                        "&Index Listing"}));
    std::vector<std::string> menuBar;
    for (const QAction* menu : DocForm->menuBar()->actions()) menuBar.push_back(menu->text().toStdString());
    EXPECT_EQ(menuBar, (std::vector<std::string>{"&File", "&Options", "&Help"}));
    EXPECT_EQ(Captions(DocForm->Options1),
              (std::vector<std::string>{"&Display Font", "&Program Hints", "&Measurements"}));
    EXPECT_EQ(Captions(DocForm->DisplayFont1), (std::vector<std::string>{"Normal", "&Bold"}));
    EXPECT_EQ(Captions(DocForm->ProgramHints1), (std::vector<std::string>{"&On", "&Off"}));
    EXPECT_EQ(Captions(DocForm->Measurements1), (std::vector<std::string>{"&English", "Metric"}));
    for (QMenu* menu : {DocForm->PopupMenu3, DocForm->PopupMenu1}) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        }
    }
    EXPECT_FALSE(DocForm->CopyBtn->isEnabled());
    EXPECT_TRUE(DocForm->OpenFileBtn->isEnabled());
    EXPECT_EQ(DocForm->PrintBtn->DropDownMenu(), DocForm->PopupMenu3);
    EXPECT_EQ(DocForm->PreviewBtn->DropDownMenu(), DocForm->PopupMenu1);
    EXPECT_EQ(DocForm->PickList1->Count(), 0);
    EXPECT_EQ(DocForm->PickList2->Count(), 0);
}

TEST_F(MainWindowTest, status_bar_panels_start_with_their_formats_widths_and_visibility)
{
    Start();
    TZEMStatusBar& bar = *DocForm->ZEMStatusBar1;
    EXPECT_TRUE(bar.TimePanel().Visible());
    EXPECT_EQ(bar.TimePanel().Width(), 100);
    EXPECT_EQ(bar.TimePanel().Display(), "h:mm:ss am/pm");
    EXPECT_TRUE(bar.DatePanel().Visible());
    EXPECT_EQ(bar.DatePanel().Width(), 120);
    EXPECT_EQ(bar.DatePanel().Display(), "d mmmm yyyy");
    EXPECT_TRUE(bar.StatPanel().Visible());
    EXPECT_EQ(bar.StatPanel().Alignment(), taLeftJustify);
    for (TPanelOptions* key : {&bar.CapPanel(), &bar.NumPanel(), &bar.InsertPanel(), &bar.ScrollPanel()})
        EXPECT_FALSE(key->Visible());
    for (TPanelOptions* panel : {&bar.TimePanel(), &bar.DatePanel(), &bar.StatPanel()}) {
        EXPECT_EQ(panel->BevelInner(), bvLowered);
        EXPECT_EQ(panel->BevelOuter(), bvRaised);
        EXPECT_EQ(panel->BevelWidth(), 1);
    }
}

TEST_F(MainWindowTest, tool_bar_buttons_stand_in_order_with_captions_and_hints)
{
    Start();
    const std::vector<std::tuple<TExplorerButton*, int, const char*, const char*>> buttons = {
        {DocForm->OpenFileBtn, 0, "Ope&n", "Open a new project or unit"},
        {DocForm->FormatBtn, 46, "For&mat", "Format the display"},
        {DocForm->PrintBtn, 92, "&Print", ""},
        {DocForm->PreviewBtn, 138, "Pre&view", ""},
        {DocForm->SelectBtn, 184, "&Select", "Select all functions and procedures"},
        {DocForm->ClearBtn, 230, "Cle&ar", "Unselect all functions and procedures"},
        {DocForm->CopyBtn, 276, "&Copy", "Copy selected functions or procedures to the Windows clipboard"},
    };
    for (const auto& [button, x, caption, hint] : buttons) {
        EXPECT_EQ(button->geometry(), QRect(x, 0, 47, 43)) << caption;
        EXPECT_EQ(button->text().toStdString(), caption);
        EXPECT_EQ(button->toolTip().toStdString(), hint);
        EXPECT_FALSE(button->icon().isNull()) << caption;
    }
}

TEST_F(MainWindowTest, options_start_checked_from_defaults)
{
    Start();
    EXPECT_TRUE(DocForm->Normal1->isChecked());
    EXPECT_FALSE(DocForm->Bold1->isChecked());
    EXPECT_TRUE(DocForm->On1->isChecked());
    EXPECT_FALSE(DocForm->Off1->isChecked());
    EXPECT_TRUE(DocForm->English1->isChecked());
    EXPECT_FALSE(DocForm->Metric1->isChecked());
    EXPECT_TRUE(ApplicationShowHint());
    EXPECT_FALSE(DocForm->PickList1->font().bold());
}

TEST_F(MainWindowTest, odd_option_values_start_normalised_and_are_written_back_normalised)
{
    WriteSettingsFile("[Main]\r\nHint=2\r\nMeasure=7\r\nStyle=-1\r\n");
    Start();
    EXPECT_TRUE(DocForm->Off1->isChecked());
    EXPECT_FALSE(DocForm->On1->isChecked());
    EXPECT_FALSE(ApplicationShowHint());
    EXPECT_TRUE(DocForm->Metric1->isChecked());
    EXPECT_FALSE(DocForm->English1->isChecked());
    EXPECT_TRUE(DocForm->Bold1->isChecked());
    EXPECT_TRUE(DocForm->PickList1->font().bold());
    EXPECT_TRUE(DocForm->PickList2->font().bold());
    CloseAndFree();
    EXPECT_EQ(Setting("Main", "Hint"), "0");
    EXPECT_EQ(Setting("Main", "Measure"), "1");
    EXPECT_EQ(Setting("Main", "Style"), "1");
    SetApplicationShowHint(true);
}

TEST_F(MainWindowTest, first_close_writes_a_new_file_without_recent_files_or_owner)
{
    Start();
    CloseAndFree();
    const TIniFile ini(SettingsFilePath());
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Fonts", "Margins", "Header", "Footer", "Main", "Switch"}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MainWindowTest, option_changed_during_a_run_is_there_at_the_next_start)
{
    Start();
    DocForm->Bold1->trigger();
    DocForm->Metric1->trigger();
    DocForm->LineNo = 1;
    CloseAndFree();
    Start();
    EXPECT_TRUE(DocForm->Bold1->isChecked());
    EXPECT_TRUE(DocForm->Metric1->isChecked());
    EXPECT_EQ(DocForm->Style, 1);
    EXPECT_EQ(DocForm->LineNo, 1);
}

TEST_F(MainWindowTest, recent_files_always_read_as_four_entries)
{
    WriteSettingsFile("[FilesSave]\r\nFile1=/p/one.dpr\r\nFile3=/p/three.pas\r\n");
    Start();
    EXPECT_EQ(DocForm->RecentFiles.Strings(),
              (std::vector<std::string>{"/p/one.dpr", "", "/p/three.pas", ""}));
}

// Permission bits do not stop the superuser, so the settings file's protection is emulated
// the way the settings writer checks it: no write permission bit at all.
class ReadOnlySettingsTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadOnlySettingsTest, refused_write_is_reported_and_the_window_still_closes_losing_nothing)
{
    const bool lockDirectory = GetParam();
    const std::string old = "[Fonts]\r\nBSize=12\r\n; kept\r\n";
    WriteSettingsFile(old);
    Start();
    DocForm->BSize = 14;
    const std::string file = SettingsFilePath();
    const std::string locked = lockDirectory ? QFileInfo(QString::fromStdString(file)).absolutePath().toStdString() : file;
    ::chmod(locked.c_str(), lockDirectory ? 0555 : 0444);
    EXPECT_TRUE(DocForm->close());
    EXPECT_FALSE(DocForm->isVisible());
    ::chmod(locked.c_str(), lockDirectory ? 0755 : 0644);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Unable to write to " + file);
    EXPECT_EQ(SettingsFileText(), old);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlySettingsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "directory" : "file"; });

TEST_F(MainWindowTest, free_resources_window_opens_once_and_is_only_brought_to_the_front_again)
{
    Start();
    EXPECT_FALSE(MemoryFrm->isVisible());
    DocForm->MemoryAvailable1->trigger();
    DocForm->MemoryAvailable1->trigger();
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TMemoryFrm*>(window) && window->isVisible()) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(MemoryFrm->isVisible());
    DocForm->close();
    EXPECT_FALSE(MemoryFrm->isVisible());
}

TEST_F(MainWindowTest, printer_setup_runs_the_set_up_dialog_on_the_program_printer)
{
    Start();
    TPrinter* shownOn = nullptr;
    SetPrinterSetupHandler([&](TPrinter& printer) {
        shownOn = &printer;
        return true;
    });
    DocForm->PrinterSetup1->trigger();
    SetPrinterSetupHandler({});
    EXPECT_EQ(shownOn, &Printer());
}

TEST_F(MainWindowTest, previews_carry_their_titles_and_the_unit_preview_its_zoom_limit)
{
    Start();
    for (TPrintPreview* preview : {DocForm->PrintPreview1, DocForm->PrintPreview2, DocForm->PrintPreview3,
                                   DocForm->PrintPreview4, DocForm->PrintPreview5})
        EXPECT_EQ(preview->Title, "Print Preview");
    EXPECT_EQ(DocForm->PrintPreview2->ZoomOptions().MaxZoom(), 1000);
    EXPECT_EQ(&PreviewHost(), DocForm);
    DocForm->Metric1->trigger();
    EXPECT_EQ(PreviewHost().PreviewMeasure(), 1);
    PreviewHost().SetPreviewIndexCreated(true);
    EXPECT_TRUE(DocForm->IndexCreated);
}

TEST_F(MainWindowTest, label_follows_the_left_edge_of_the_routine_list)
{
    Start();
    DocForm->resize(800, 600);
    DocForm->FormActivate();
    EXPECT_EQ(DocForm->lbControls->x(), DocForm->PickList2->mapTo(DocForm->GroupBox1, QPoint(0, 0)).x() + 5);
    EXPECT_GT(DocForm->lbControls->x(), DocForm->PickList1->width());
}

} // namespace
