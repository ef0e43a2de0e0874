// The main window's handling of form files: the text form scanned into the listing model and
// its objects listed like routines.
#include "doc_form.h"
#include "scrivora/source/form_converter.h"
#include "scrivora/source/form_scanner.h"

#include "platform/file_names.h"
#include "platform/hourglass_cursor.h"
#include "platform/in_out_error.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>

// Turns a form file into text and lists its objects where a unit would list its routines. ParseDfm
// converts the file into the one named by FormTextFileName, sets the window up for it and
// highlights the first list item; ScanFormFile then fills UnitLines, RoutineEntries and PickList2
// from that text. The highlighted path, empty without a highlight, becomes ActiveUnitPath but is
// not the file that is read.
std::string TDocForm::HighlightedFilePath() const
{
    const int index = PickList1->ItemIndex();
    if (index < 0) return {};
    return CutText(CompleteFileName(PickList1->Item(index), ProjectDirectory), 128);
}

void TDocForm::ScanFormFile()
{
    UpdateListingCommands();
    // Emptied before the text file is looked up, so a missing file leaves no entries of the
    // previous unit in the list.
    RoutineEntries.Clear();
    UnitLines.Clear();
    PickList2->ClearItems();
    const std::string path = HighlightedFilePath();
    const std::optional<std::string> textFile = ResolveExistingFile(FormTextFileName.str());
    if (!textFile) {
        UpdateListingCommands();
        ActiveUnitPath.clear();
        MessageBox(path + " not found.", "Warning", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ZEMStatusBar1->StatPanel().SetCaption(" Parsing file please wait...");
    HourglassCursor busy;
    ActiveUnitPath = path;
    const std::optional<std::vector<std::string>> lines = ReadTextLines(*textFile);
    if (!lines) {
        ShowMessage(InOutErrorText(*textFile));
        return;
    }
    std::vector<std::string> objects;
    ScanFormText(*lines, Lower == 1, UnitLines, RoutineEntries, objects);
    for (const std::string& object : objects) PickList2->AddItem(object, Image3);
    ListingIsForm = true;
}

void TDocForm::ParseDfm(const std::string& fileName)
{
    // A failed conversion returns before the title, the lists and the project fields change.
    if (!ConvertFormToText(fileName, FormTextFileName)) {
        MessageBox("Cannot read " + LowerCase(fileName), "Information", MB_OK | MB_ICONINFORMATION);
        return;
    }
    GroupBox1->setTitle(QStringLiteral("Form"));
    lbControls->setText(QStringLiteral("Objects"));
    lbControls->adjustSize();
    ProjectSourceLines.Clear();
    setWindowTitle(TextToQt("  Form Name: " + LowerCase(fileName)));
    MainFileName = LowerCase(fileName);
    // Must be set before ScanFormFile runs, because HighlightedFilePath completes the list item
    // from this directory.
    ProjectDirectory = DirectoryPart(fileName);
    SetPickList(fileName, 1);
    ProjectSourceLines.Add(CutText(LowerCase(NamePart(fileName)), 128));
    PickList1->SetItemIndex(0);
    FormFileLoaded = 1;
    ScanFormFile();
}
