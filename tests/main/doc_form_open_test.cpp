#include "main_window_fixture.h"

#include "platform/open_dialog.h"
#include "scrivora/controls/pick_list.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// The open dialog answered from a queue: a file name, or nothing for Cancel.
class AnsweringOpenDialog {
public:
    AnsweringOpenDialog()
    {
        SetOpenDialogHandler([this](const OpenDialogRequest& request) {
            requests.push_back(request);
            std::optional<std::string> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        });
    }
    ~AnsweringOpenDialog() { SetOpenDialogHandler({}); }

    std::deque<std::optional<std::string>> answers;
    std::vector<OpenDialogRequest> requests;
};

class OpenCommand : public MainWindowTest {
protected:
    void SetUp() override
    {
        // A copy of the sample project under a directory with capitals, so that every
        // lower-cased path must be found without regard to case.
        root = dir.path().toStdString() + "/Work Files/";
        fs::create_directories(root);
        fs::copy(TESTS_DIR "/source/fixtures/project/Demo", root + "Demo", fs::copy_options::recursive);
        project = root + "Demo/Demo.dpr";
        Start();
    }

    void Open(const std::optional<std::string>& answer)
    {
        dialog.answers.push_back(answer);
        DocForm->OpenFileBtnClick();
    }
    Texts MenuTexts() const
    {
        Texts texts;
        for (QAction* item : DocForm->File1->actions())
            texts.push_back(item->isSeparator() ? "-" : item->text().toStdString());
        return texts;
    }
    QAction* RecentItem(int number) const
    {
        const auto items = DocForm->File1->actions();
        return items[items.indexOf(DocForm->N1) + number];
    }
    std::string Lower(const std::string& name) const { return LowerCase(name); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
        return texts;
    }
    // A unit file of its own in the temporary directory.
    std::string WriteUnit(const std::string& name, const std::string& body = "unit u;\r\nimplementation\r\nprocedure P;\r\nend.\r\n")
    {
        const std::string path = root + name;
        fs::create_directories(fs::path(path).parent_path());
        WriteFileBytes(path, body);
        return path;
    }

    AnsweringOpenDialog dialog;
    QTemporaryDir dir;
    std::string root, project;
};

TEST_F(OpenCommand, project_lists_units_in_subfolders_by_lower_case_full_path)
{
    Open(project);

    const std::string demo = Lower(root) + "demo/";
    EXPECT_EQ(DocForm->PickList1->ItemTexts(),
              (Texts{demo + "forms/editor.pas", demo + "lib/helpers.pas", demo + "main.pas"}));
    EXPECT_EQ(DocForm->PickList2->Count(), 0);
    EXPECT_EQ(DocForm->PickList1->ItemIndex(), -1);
    ASSERT_EQ(DocForm->ProjectSourceLines.Count(), 15u);
    EXPECT_EQ(DocForm->ProjectSourceLines[6], "  Helpers in 'LIB\\Helpers.PAS';");
    EXPECT_EQ(DocForm->windowTitle().toStdString(), "  Project: " + Lower(project));
    EXPECT_EQ(DocForm->GroupBox1->title().toStdString(), "Units");
    EXPECT_EQ(DocForm->MainFileName.str(), Lower(project));
    EXPECT_EQ(DocForm->ProjectDirectory.str(), root + "Demo/");
    EXPECT_TRUE(DocForm->ProjectLoaded);
    EXPECT_GT(DocForm->WidestUnitText, 0);
    EXPECT_TRUE(messages.Shown().empty());

    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].title, "Open Delphi File");
    EXPECT_EQ(dialog.requests[0].filter, "Delphi Project|*.dpr|Delphi Forms|*.dfm|Delphi Units|*.pas");
    EXPECT_EQ(dialog.requests[0].defaultExt, "dpr");
}

TEST_F(OpenCommand, scanning_a_highlighted_unit_fills_the_routine_list)
{
    Open(project);
    DocForm->PickList1->SetItemIndex(0);
    DocForm->ScanUnitFile();

    EXPECT_EQ(DocForm->PickList2->ItemTexts(), Texts{"function teditorform.linecount : integer;"});
    EXPECT_FALSE(DocForm->PickList2->ItemGlyph(0).isNull());
    EXPECT_EQ(DocForm->ActiveUnitPath.str(), Lower(root) + "demo/forms/editor.pas");
    EXPECT_EQ(DocForm->RoutineEntries.Strings(), Texts{"function teditorform.linecount : integer; |17"});
    EXPECT_EQ(DocForm->UnitLines[0], "unit Editor;  ");
    EXPECT_FALSE(DocForm->ListingIsForm);
}

TEST_F(OpenCommand, unit_is_listed_highlighted_and_scanned_at_once)
{
    const std::string unit = root + "Demo/Main.pas";
    Open(unit);

    EXPECT_EQ(DocForm->PickList1->ItemTexts(), Texts{Lower(unit)});
    EXPECT_EQ(DocForm->PickList1->ItemIndex(), 0);
    EXPECT_EQ(DocForm->PickList2->ItemTexts(), Texts{"procedure tmainform.formcreate ( sender : tobject );"});
    EXPECT_EQ(DocForm->ProjectSourceLines.Strings(), Texts{"main.pas"});
    EXPECT_EQ(DocForm->windowTitle().toStdString(), "  Unit Name: " + Lower(unit));
    EXPECT_EQ(DocForm->GroupBox1->title().toStdString(), "Unit");
    EXPECT_FALSE(DocForm->ProjectLoaded);
}

TEST_F(OpenCommand, recent_files_keep_four_newest_first_without_case_duplicates)
{
    std::vector<std::string> units;
    for (const char* name : {"a.pas", "b.pas", "c.pas", "d.pas", "e.pas"}) units.push_back(WriteUnit(name));
    for (const auto& unit : units) Open(unit);
    Open(root + "D.PAS");  // the same file as d.pas, named in other letter case

    const Texts expected{root + "D.PAS", units[4], units[2], units[1]};
    EXPECT_EQ(DocForm->RecentFiles.Strings(), expected);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Setting("FilesSave", ("File" + std::to_string(i + 1)).c_str()), expected[i]);
        EXPECT_EQ(RecentItem(i + 1)->text().toStdString(), "&" + std::to_string(i + 1) + " " + Lower(expected[i]));
    }
    const Texts menu = MenuTexts();
    EXPECT_EQ(menu.size(), 10u);
    EXPECT_EQ(menu[4], "&1 " + Lower(root) + "d.pas");
    EXPECT_EQ(menu[8], "-");
    EXPECT_EQ(menu[9], "E&xit");
}

TEST_F(OpenCommand, first_start_shows_four_empty_recent_items_that_open_nothing)
{
    const Texts menu = MenuTexts();
    EXPECT_EQ(menu, (Texts{"&Open File...", "&Printer Setup...", "&Memory Available...", "-", "&1 ", "&2 ", "&3 ",
                           "&4 ", "-", "E&xit"}));
    RecentItem(2)->trigger();
    EXPECT_EQ(DocForm->PickList1->Count(), 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(OpenCommand, recent_item_reopens_its_file_without_reordering_or_writing)
{
    const std::string unit = WriteUnit("x.pas");
    Open(project);
    Open(unit);
    const std::string before = SettingsFileText();
    RecentItem(2)->trigger();

    EXPECT_EQ(DocForm->PickList1->Count(), 3);
    EXPECT_TRUE(DocForm->ProjectLoaded);
    EXPECT_EQ(DocForm->RecentFiles[0], unit);
    EXPECT_EQ(SettingsFileText(), before);
}

TEST_F(OpenCommand, reopening_from_the_recent_list_keeps_the_wider_column)
{
    const std::string longer = WriteUnit("Longer Folder Name/Nested/Unit With A Long Name.pas");
    Open(project);
    Open(longer);
    const std::int16_t widest = DocForm->WidestUnitText;
    RecentItem(2)->trigger();
    EXPECT_EQ(DocForm->PickList1->Count(), 3);
    EXPECT_EQ(DocForm->WidestUnitText, widest);
}

TEST_F(OpenCommand, cancel_before_any_open_leaves_lists_empty_and_after_one_reopens_it)
{
    Open(std::nullopt);
    EXPECT_EQ(DocForm->PickList1->Count(), 0);
    EXPECT_FALSE(DocForm->PrintUnitMenu->isEnabled());

    Open(project);
    const Texts recent = DocForm->RecentFiles.Strings();
    DocForm->PickList1->SetItemIndex(0);
    DocForm->ScanUnitFile();
    Open(std::nullopt);
    EXPECT_EQ(DocForm->PickList1->Count(), 3);
    EXPECT_EQ(DocForm->PickList2->Count(), 0);
    EXPECT_EQ(DocForm->RecentFiles.Strings(), recent);
}

TEST_F(OpenCommand, unreadable_project_reports_the_error_and_keeps_the_recent_files)
{
    struct Case {
        const char* label;
        std::string path;
        const char* message;
    };
    fs::create_directories(root + "Folder.dpr");
    for (const Case& c : {Case{"missing", root + "Missing.dpr", "File not found"},
                          Case{"directory", root + "Folder.dpr", "Access denied"}}) {
        SCOPED_TRACE(c.label);
        const std::string before = SettingsFileText();
        const std::size_t shown = messages.Shown().size();
        Open(c.path);
        ASSERT_EQ(messages.Shown().size(), shown + 1);
        EXPECT_EQ(messages.Shown().back().text, c.message);
        EXPECT_EQ(DocForm->PickList1->Count(), 0);
        EXPECT_EQ(SettingsFileText(), before);
        EXPECT_EQ(DocForm->RecentFiles.Strings(), (Texts{"", "", "", ""}));
    }
}

// The busy cursor would otherwise stand over the box the user has to answer.
TEST_F(OpenCommand, failed_open_and_recent_reopen_report_with_the_normal_cursor)
{
    std::vector<bool> busyWhileShown;
    SetMessageBoxHandler([&busyWhileShown](const MessageBoxRequest&) {
        busyWhileShown.push_back(QGuiApplication::overrideCursor() != nullptr);
        return int(IDOK);
    });
    Open(root + "Missing.dpr");
    Open(project);
    fs::remove(project);
    DocForm->RecentFileClick(RecentItem(1));
    EXPECT_EQ(busyWhileShown, (std::vector<bool>{false, false}));
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(OpenCommand, missing_and_drive_letter_units_are_listed_and_reported_when_scanned)
{
    const std::string path = WriteUnit("P.dpr", "uses\r\n  Gone in 'Gone.pas',\r\n  Lib in 'c:\\Lib\\Lib.pas';\r\n");
    Open(path);
    EXPECT_EQ(DocForm->PickList1->ItemTexts(), (Texts{Lower(root) + "gone.pas", "c:\\lib\\lib.pas"}));

    for (int item = 0; item < 2; ++item) {
        DocForm->UnitLines.Add("stale");
        DocForm->PickList1->SetItemIndex(item);
        DocForm->ScanUnitFile();
        EXPECT_EQ(messages.Shown().back().text, DocForm->PickList1->Item(item) + " not found.");
        EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(DocForm->UnitLines.Count(), 0u);
        EXPECT_TRUE(DocForm->ActiveUnitPath.empty());
    }
}

TEST_F(OpenCommand, name_with_both_extensions_ends_as_the_unit)
{
    const std::string unit = WriteUnit("Old.dpr/Unit.pas");
    Open(unit);
    EXPECT_EQ(DocForm->PickList1->ItemTexts(), Texts{Lower(unit)});
    EXPECT_EQ(DocForm->GroupBox1->title().toStdString(), "Unit");
    EXPECT_EQ(DocForm->PickList2->ItemTexts(), Texts{"procedure p;"});
}

TEST_F(OpenCommand, path_longer_than_its_field_is_refused_by_name)
{
    const std::string deep = root + std::string(60, 'd') + "/" + std::string(60, 'e') + "/";
    const std::string unit = WriteUnit(deep.substr(root.size()) + "Unit.pas");
    Open(unit);
    EXPECT_EQ(DocForm->PickList1->Count(), 0);
    EXPECT_EQ(DocForm->PickList2->Count(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, unit + ": the path is longer than 128 characters and cannot be opened.");
}

} // namespace
