// The Open command and the recent-file items of the File menu, the project and unit openers
// that fill the first list, and the scan of the highlighted unit into the second.
#include "doc_form.h"
#include "scrivora/source/project_parser.h"
#include "scrivora/source/unit_scanner.h"

#include "platform/explorer_button.h"
#include "platform/file_names.h"
#include "platform/hourglass_cursor.h"
#include "platform/ini_file.h"
#include "platform/in_out_error.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "scrivora/controls/pick_list.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <optional>

namespace {

// RebuildRecentMenu trims the list to this many names and OpenFileCommand writes no more than
// these, under the keys File1 to File4.
constexpr std::size_t kRecentFileCount = 4;

// A path the program's 128- and 255-character fields would cut names another file; the
// user is told instead of something else being opened.
void ReportLongPath(const std::string& path, std::size_t limit)
{
    MessageBox(path + ": the path is longer than " + IntToStr(static_cast<long long>(limit)) +
                   " characters and cannot be opened.",
               "Error", MB_OK | MB_ICONHAND);
}

// Measures the directory part alone, as that is what the openers store in ProjectDirectory;
// SetPickList checks the listed path itself. On false the user has already been told, so the
// caller just returns.
bool IsOpenable(const std::string& fileName)
{
    if (DirectoryPart(fileName).size() <= kPathFieldLength) return true;
    ReportLongPath(fileName, kPathFieldLength);
    return false;
}

// Separators count as positions too, and an action that is not in the menu gives -1.
int MenuPosition(QMenu& menu, QAction* item) { return static_cast<int>(menu.actions().indexOf(item)); }

QPixmap GlyphOfKind(const TDocForm& form, RoutineKind kind)
{
    switch (kind) {
    case RoutineKind::Function: return form.Image7;
    case RoutineKind::Procedure: return form.Image5;
    case RoutineKind::Constructor: return form.Image3;
    case RoutineKind::Destructor: return form.Image9;
    case RoutineKind::None: break;
    }
    return {};
}

} // namespace

void TDocForm::ConnectOpenCommands()
{
    connect(OpenFileBtn, &QAbstractButton::clicked, this, &TDocForm::OpenFileBtnClick);
    connect(OpenProject1, &QAction::triggered, this, &TDocForm::OpenProject1Click);
}

void TDocForm::OpenProject1Click()
{
    PickList1->ClearItems();
    PickList2->ClearItems();
    OpenFileCommand();
}

void TDocForm::OpenFileBtnClick() { OpenProject1Click(); }

namespace {

// Runs the opener of every extension the lower-cased name contains, in this order, each with
// the name as given. True when ".dpr" matched.
bool DispatchByExtension(TDocForm& form, const std::string& name)
{
    // Pos gives 0 for text that is absent, so a name with none of the three extensions runs no
    // opener and returns false.
    const std::string lower = LowerCase(name);
    const bool project = Pos(".dpr", lower) > 0;
    if (project) form.ParseDpr(name);
    if (Pos(".pas", lower) > 0) form.ParsePas(name);
    if (Pos(".dfm", lower) > 0) form.ParseDfm(name);
    return project;
}

} // namespace

void TDocForm::OpenFileCommand()
{
    // The previous file's state goes before the dialog opens, so a command that ends early leaves
    // empty lists and disabled listing commands. The width must restart at 0 because SetPickList
    // can only raise it.
    WidestUnitText = 0;
    FormFileLoaded = 0;
    PickList1->ClearItems();
    PickList2->ClearItems();
    IndexEntries.Clear();
    IndexCreated = false;
    ProjectLoaded = false;
    ActiveUnitPath.clear();
    UpdateListingCommands();
    OpenDialog1.Execute(this);
    if (OpenDialog1.FileName.empty()) return;
    if (OpenDialog1.FileName.size() > LastOpenedFile.MaxSize()) {
        ReportLongPath(OpenDialog1.FileName, LastOpenedFile.MaxSize());
        return;
    }
    std::optional<std::string> failure;
    {
        HourglassCursor busy;
        try {
            LastOpenedFile = OpenDialog1.FileName;
            DispatchByExtension(*this, LastOpenedFile);
            // Reached only when the opener has not thrown, so a project that cannot be read never
            // enters the list.
            RecentFiles.Insert(0, LastOpenedFile);
            // Starts at 1 to spare the name just inserted. Opening C with the list A, B, C gives
            // C, A, B, C, and the loop then removes the last one. One removal is enough, since an
            // opening adds one name.
            for (std::size_t i = 1; i < RecentFiles.Count(); ++i) {
                if (SameText(RecentFiles[i], LastOpenedFile.str())) {
                    RecentFiles.Delete(i);
                    break;
                }
            }
            // Comes before the writing because it also trims the list, so the menu and the
            // settings hold the same names.
            RebuildRecentMenu();
            PrepareSettingsDirectory();
            TIniFile ini(SettingsFilePath());
            for (std::size_t i = 0; i < kRecentFileCount && i < RecentFiles.Count(); ++i)
                ini.WriteString("FilesSave", "File" + IntToStr(static_cast<long long>(i + 1)), RecentFiles[i]);
        } catch (const std::exception& error) {
            // A project that cannot be read (EInOutError) or a settings file that cannot be
            // written (EIniFileException): the command ends, and its message follows once
            // the cursor is normal again.
            failure = error.what();
        }
    }
    if (failure) MessageBox(*failure, "Error", MB_OK | MB_ICONHAND);
}

// Leaves the order of the recent names, the menu and the settings as they are, so the sender is
// not removed while its own signal is being handled.
void TDocForm::RecentFileClick(QAction* sender)
{
    PickList1->ClearItems();
    PickList2->ClearItems();
    IndexEntries.Clear();
    IndexCreated = false;
    FormFileLoaded = 0;
    ProjectLoaded = false;
    std::optional<std::string> failure;
    {
        HourglassCursor busy;
        ActiveUnitPath.clear();
        // The recent items follow N1 directly: with N1 at position 5, an item at position 7 gives
        // 7 - 5 - 1 = 1, the second name. The range check below covers a sender found elsewhere.
        const int index = MenuPosition(*File1, sender) - MenuPosition(*File1, N1) - 1;
        if (index >= 0 && static_cast<std::size_t>(index) < RecentFiles.Count()) {
            try {
                if (DispatchByExtension(*this, RecentFiles[static_cast<std::size_t>(index)])) ProjectLoaded = true;
            } catch (const EInOutError& error) {
                failure = error.what();
            }
        }
    }
    if (failure) MessageBox(*failure, "Error", MB_OK | MB_ICONHAND);
    // An opener that gives up on a long path returns before its own update, so the commands are
    // matched to the lists here.
    UpdateListingCommands();
}

void TDocForm::RebuildRecentMenu()
{
    // The recent items fill the places after N1 up to and including RecentSeparator; a null
    // RecentSeparator means that the menu has none.
    const int start = MenuPosition(*File1, N1) + 1;
    if (RecentSeparator) {
        // A copy of the menu's actions, so the positions stay valid while the loop takes items out
        // of the menu.
        const QList<QAction*> items = File1->actions();
        const int end = static_cast<int>(items.indexOf(RecentSeparator));
        for (int i = start; i <= end; ++i) {
            File1->removeAction(items[i]);
            items[i]->deleteLater();
        }
        // Must not outlive its action: with no names left the method returns below, and the next
        // rebuild would search for a deleted separator.
        RecentSeparator = nullptr;
    }
    while (RecentFiles.Count() > kRecentFileCount) RecentFiles.Delete(kRecentFileCount);
    if (RecentFiles.Empty()) return;
    // Null when nothing follows N1, and insertAction then appends. Inserting before the same
    // action throughout keeps the names in list order.
    QAction* before = File1->actions().value(start);
    for (std::size_t i = 0; i < RecentFiles.Count(); ++i) {
        // The digit becomes the item's access key. The path is filled in last, so a percent sign
        // in it is not taken for a place marker.
        const QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(TextToQt(LowerCase(RecentFiles[i])));
        auto* item = new QAction(caption, File1);
        connect(item, &QAction::triggered, this, [this, item] { RecentFileClick(item); });
        File1->insertAction(before, item);
    }
    RecentSeparator = new QAction(File1);
    RecentSeparator->setSeparator(true);
    File1->insertAction(before, RecentSeparator);
}

void TDocForm::ParseDpr(const std::string& fileName)
{
    FormFileLoaded = 0;
    ProjectLoaded = true;
    GroupBox1->setTitle(QStringLiteral("Units"));
    lbControls->setText(QStringLiteral("Functions and Procedures"));
    lbControls->adjustSize();
    PickList1->ClearItems();
    ProjectSourceLines.Clear();
    if (!IsOpenable(fileName)) return;
    const std::string directory = DirectoryPart(fileName);
    // Throws when the project cannot be read, so it runs before the title, MainFileName and
    // ProjectDirectory change.
    const ProjectFile project = ReadProjectFile(fileName, directory);
    setWindowTitle(TextToQt("  Project: " + LowerCase(fileName)));
    MainFileName = LowerCase(fileName);
    ProjectDirectory = directory;
    for (const auto& line : project.lines) ProjectSourceLines.Add(line);
    // Needs ProjectDirectory set above, since SetPickList builds the paths from it. No unit is
    // highlighted or scanned here; that waits for a click.
    for (const auto& unitName : project.unitNames) SetPickList(unitName, 0);
    UpdateListingCommands();
}

void TDocForm::ParsePas(const std::string& fileName)
{
    GroupBox1->setTitle(QStringLiteral("Unit"));
    lbControls->setText(QStringLiteral("Functions and Procedures"));
    lbControls->adjustSize();
    FormFileLoaded = 0;
    PickList1->ClearItems();
    ProjectSourceLines.Clear();
    if (!IsOpenable(fileName)) return;
    setWindowTitle(TextToQt("  Unit Name: " + LowerCase(fileName)));
    MainFileName = LowerCase(fileName);
    ProjectDirectory = DirectoryPart(fileName);
    SetPickList(fileName, 0);
    // A single unit has no project source, so its lower-cased file name stands as the one line.
    ProjectSourceLines.Add(LowerCase(NamePart(fileName)));
    // The list is empty here when SetPickList refused the path as too long.
    if (PickList1->Count() > 0) {
        PickList1->SetItemIndex(0);
        ScanUnitFile();
    }
    UpdateListingCommands();
}

// Adds one row to the first list, with Image1 for kind 0 and Image8 for any other. A path that is
// too long is reported and skipped, and the remaining units still get their rows.
void TDocForm::SetPickList(const std::string& fileName, std::int16_t kind)
{
    const std::string path = UnitListPath(fileName, ProjectDirectory);
    if (!FitsPathField(path)) {
        ReportLongPath(path, kPathFieldLength);
        return;
    }
    const int width = QFontMetrics(font()).horizontalAdvance(TextToQt(path));
    // PickList1DrawItem places its columns by this width: at 200 the dates start at 250 and the
    // sizes end at 420.
    if (width > WidestUnitText) WidestUnitText = Low16(width);
    PickList1->AddItem(path, kind == 0 ? Image1 : Image8);
}

// Reads the highlighted unit into UnitLines and its routine headings into the second list. Without
// a highlighted row nothing changes.
void TDocForm::ScanUnitFile()
{
    if (PickList1->ItemIndex() < 0) return;
    const std::string path = HighlightedFilePath();
    const std::optional<std::string> file = ResolveExistingFile(path);
    if (!file) {
        // Emptied so that no lines or routines of the unit scanned before stay behind under the
        // missing one.
        UnitLines.Clear();
        PickList2->ClearItems();
        UpdateListingCommands();
        ActiveUnitPath.clear();
        MessageBox(path + " not found.", "Warning", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    HourglassCursor busy;
    UnitLines.Clear();
    PickList2->ClearItems();
    // Keeps the path as listed, while the reader opens the file it was resolved to.
    ActiveUnitPath = path;
    TextFileReader reader(*file);
    if (!reader.IsOpen()) ShowMessage(InOutErrorText(*file));
    UnitScanFlags flags;
    const auto headings = ScanUnitText(reader, {Lower, Begins}, UnitLines, RoutineEntries, flags);
    // Makes UnitListingPreview choose the unit page, PrintPreview2, for the listings that follow.
    ListingIsForm = false;
    InQuote = flags.InQuote;
    InBraceComment = false;
    InParenComment = false;
    for (const auto& heading : headings) PickList2->AddItem(heading.text, GlyphOfKind(*this, heading.kind));
}
