/*
 * Tests how a binary form file becomes a listing: it is converted to a text file, ScanFormFile
 * reads that text into UnitLines, and the object lines go to RoutineEntries and PickList2.
 * FormFileTest lists the form by hand and calls the scan directly, so conversion and scan can be
 * tested apart. OpenFormTest starts from an empty unit list and goes through ParseDfm, which does
 * both steps and also sets the title, the labels and the project fields.
 */
#include "support/form_stream_builder.h"
#include "main_window_fixture.h"

#include "scrivora/controls/pick_list.h"
#include "scrivora/controls/status_bar.h"
#include "platform/explorer_button.h"
#include "platform/open_dialog.h"
#include "scrivora/source/form_converter.h"

#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// Three objects nested in one another: a form, a panel and a button. The panel has no name, so its
// line in the text shows the class alone, "object TPanel".
std::string PanelForm()
{
    FormStreamBuilder form;
    form.Header().Object("TForm1", "Form1").Property("Caption").String("Main").End();
    form.Object("TPanel").Property("Align").Ident("alTop").End();
    form.Object("TButton", "Button1").Property("Left").Int8(8).End().End();
    return form.End().End().End().Bytes();
}

class FormFileTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        Start();
        formFile_ = dir_.filePath("Panels.dfm").toStdString();
        WriteFileBytes(formFile_, PanelForm());
        // The list holds the path in lower case while the file on disk keeps its own spelling, the
        // same state that ParseDfm leaves behind.
        DocForm->PickList1->AddItem(LowerCase(formFile_), DocForm->Image8);
        DocForm->PickList1->SetItemIndex(0);
    }

    QTemporaryDir dir_;
    std::string formFile_;
};

TEST_F(FormFileTest, scan_lists_every_object_line_with_its_index)
{
    // The conversion has to come first, because the scan reads the text file and not the binary
    // form.
    ASSERT_TRUE(ConvertFormToText(formFile_, DocForm->FormTextFileName));
    DocForm->ScanFormFile();

    EXPECT_EQ(DocForm->UnitLines.Strings(),
              (std::vector<std::string>{"object Form1 : TForm1 ", "Caption = ' Main ' ", "object TPanel ",
                                        "Align = alTop ", "object Button1 : TButton ", "Left = 8 ",
                                        "end ", "end ", "end "}));
    EXPECT_EQ(DocForm->RoutineEntries.Strings(),
              (std::vector<std::string>{"object form1 : tform1 |0", "object tpanel |2",
                                        "object button1 : tbutton |4"}));
    // The visible list is sorted and carries no line numbers; RoutineEntries keeps the order of
    // the file.
    EXPECT_EQ(DocForm->PickList2->ItemTexts(),
              (std::vector<std::string>{"object button1 : tbutton", "object form1 : tform1",
                                        "object tpanel"}));
    EXPECT_FALSE(DocForm->PickList2->ItemGlyph(0).isNull());
    EXPECT_TRUE(DocForm->ListingIsForm);
    EXPECT_EQ(DocForm->ActiveUnitPath.str(), LowerCase(formFile_));
    // The scan leaves its waiting text standing; a click on the form in the list replaces it with
    // the active unit's name.
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), " Parsing file please wait...");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FormFileTest, missing_text_file_warns_and_leaves_the_lists_empty)
{
    // Old contents go in first, so the checks below can tell that a failed scan clears them.
    DocForm->UnitLines.Add("stale");
    DocForm->ActiveUnitPath = "stale";
    DocForm->FormTextFileName = dir_.filePath("Panels.SKT").toStdString();
    DocForm->ScanFormFile();

    ASSERT_EQ(messages.Shown().size(), 1u);
    // The message names the form highlighted in the list, although the file that is missing is its
    // text file.
    EXPECT_EQ(messages.Shown()[0].text, LowerCase(formFile_) + " not found.");
    EXPECT_TRUE(DocForm->UnitLines.Empty());
    EXPECT_EQ(DocForm->PickList2->Count(), 0);
    EXPECT_TRUE(DocForm->ActiveUnitPath.empty());
}

class OpenFormTest : public FormFileTest {
protected:
    void SetUp() override
    {
        FormFileTest::SetUp();
        // Takes out the entry made by the base class, so an entry found later was added by opening
        // the form. The file itself stays on disk.
        DocForm->PickList1->ClearItems();
    }
};

TEST_F(OpenFormTest, opened_form_is_listed_highlighted_and_scanned)
{
    DocForm->ParseDfm(formFile_);

    const std::string lower = LowerCase(formFile_);
    EXPECT_EQ(DocForm->windowTitle().toStdString(), "  Form Name: " + lower);
    EXPECT_EQ(DocForm->GroupBox1->title(), "Form");
    EXPECT_EQ(DocForm->lbControls->text(), "Objects");
    EXPECT_EQ(DocForm->MainFileName.str(), lower);
    // The directory keeps its upper and lower case and ends in a slash, unlike the lower-case file
    // name above.
    EXPECT_EQ(DocForm->ProjectDirectory.str(), dir_.path().toStdString() + "/");
    EXPECT_EQ(DocForm->ProjectSourceLines.Strings(), std::vector<std::string>{"panels.dfm"});
    EXPECT_EQ(DocForm->PickList1->ItemTexts(), std::vector<std::string>{lower});
    EXPECT_EQ(DocForm->PickList1->ItemIndex(), 0);
    EXPECT_EQ(DocForm->FormFileLoaded, 1);
    EXPECT_EQ(DocForm->PickList2->Count(), 3);
    // The text file is written beside the form, with the same base name and the extension SKT.
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("Panels.SKT")));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(OpenFormTest, open_command_opens_a_form_file_chosen_in_the_dialog)
{
    SetOpenDialogHandler([this](const OpenDialogRequest&) { return std::optional(formFile_); });
    DocForm->OpenFileBtn->click();
    // The handler captures this test object, so it is taken out before the object goes away.
    SetOpenDialogHandler({});

    EXPECT_EQ(DocForm->PickList1->ItemTexts(), std::vector<std::string>{LowerCase(formFile_)});
    EXPECT_EQ(DocForm->PickList2->ItemTexts(),
              (std::vector<std::string>{"object button1 : tbutton", "object form1 : tform1",
                                        "object tpanel"}));
    // The recent files keep the name as it was chosen, while the unit list shows it in lower case.
    EXPECT_EQ(DocForm->RecentFiles[0], formFile_);
}

TEST_F(OpenFormTest, click_on_the_form_scans_its_text_again_without_converting)
{
    DocForm->ParseDfm(formFile_);
    // With the form gone a second conversion could not succeed, so three entries after the click
    // prove that the text file was read again.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(formFile_)));
    // Emptied so that the count of 3 can only come from the click.
    DocForm->PickList2->ClearItems();
    DocForm->PickList1Click();
    EXPECT_EQ(DocForm->PickList2->Count(), 3);
    EXPECT_EQ(DocForm->ZEMStatusBar1->StatPanel().Caption(), " Active Unit: " + LowerCase(formFile_));
}

TEST_F(OpenFormTest, form_saved_as_text_cannot_be_read_and_changes_nothing)
{
    // A form that is already text is no binary form stream, so the conversion fails before
    // anything is listed.
    WriteFileBytes(formFile_, CrLfLines({"object Form1: TForm1", "end"}));
    const QString title = DocForm->windowTitle();
    DocForm->ParseDfm(formFile_);

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Cannot read " + LowerCase(formFile_));
    EXPECT_EQ(DocForm->windowTitle(), title);
    EXPECT_EQ(DocForm->PickList1->Count(), 0);
    EXPECT_EQ(DocForm->FormFileLoaded, 0);
    // A failed conversion leaves no text file behind that a later scan could pick up.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("Panels.SKT")));
}

}  // namespace
