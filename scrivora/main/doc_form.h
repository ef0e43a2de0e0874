#pragma once
// The main window: the tool bar, the two lists of units and routines, the status bar and the
// menus, the options of the settings file (TDocSettings) and the listing model that the
// scanners and listing pages share (TListingModel).
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "scrivora/listing/listing_context.h"
#include "scrivora/source/doc_settings.h"
#include "scrivora/source/listing_model.h"
#include "platform/open_dialog.h"
#include "platform/print_dialogs.h"
#include "platform/short_text.h"
#include "platform/string_list.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/preview/preview_host.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class TEdit;
class TExplorerButton;
class TPanel;
class TPageInfo;
class TPrintPreview;
class TSpecialCanvas;
class TVyxBmp;
class TZEMStatusBar;

class TDocForm : public QMainWindow, public TDocSettings, public TListingModel, public TPreviewHost {
    Q_OBJECT
public:
    TDocForm();
    ~TDocForm() override;

    // Components, from the outside in.
    TPanel* Panel1 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel7 = nullptr;
    TVyxBmp* VyxBmp1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lbControls = nullptr;
    TPanel* Panel5 = nullptr;
    TPickList* PickList1 = nullptr;
    TDragPanel* DragBar = nullptr;
    TPickList* PickList2 = nullptr;
    TPanel* Panel3 = nullptr;
    TZEMStatusBar* ZEMStatusBar1 = nullptr;
    TEdit* UColor = nullptr;  // its Font is the font of the section words of unit listings

    TExplorerButton* OpenFileBtn = nullptr;
    TExplorerButton* FormatBtn = nullptr;
    TExplorerButton* PrintBtn = nullptr;
    TExplorerButton* PreviewBtn = nullptr;
    TExplorerButton* SelectBtn = nullptr;
    TExplorerButton* ClearBtn = nullptr;
    TExplorerButton* CopyBtn = nullptr;

    QMenu* File1 = nullptr;
    QAction* OpenProject1 = nullptr;
    QAction* PrinterSetup1 = nullptr;
    QAction* MemoryAvailable1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* DisplayFont1 = nullptr;
    QAction* Normal1 = nullptr;
    QAction* Bold1 = nullptr;
    QMenu* ProgramHints1 = nullptr;
    QAction* On1 = nullptr;
    QAction* Off1 = nullptr;
    QMenu* Measurements1 = nullptr;
    QAction* English1 = nullptr;
    QAction* Metric1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* TableofContents1 = nullptr;
    QAction* Index1 = nullptr;
    QAction* N2 = nullptr;
    QAction* AboutScrivora1 = nullptr;

    QMenu* PopupMenu3 = nullptr;
    QAction* PrintUnitMenu = nullptr;
    QAction* PrintProcMenu = nullptr;
    QAction* PrintProjMenu = nullptr;
    QAction* N3 = nullptr;
    QAction* EntireProjMenu = nullptr;
    QAction* PrintIndexCreated = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PrevUnitMenu = nullptr;
    QAction* PrevProcMenu = nullptr;
    QAction* PrevProjMenu = nullptr;
    QAction* PrevIndexCreated = nullptr;

    // Non-visual components.
    TPrinterSetupDialog PrinterSetupDialog1;
    TPrintDialog PrintDialog1;
    TPrintPreview* PrintPreview1 = nullptr;  // project source
    TPrintPreview* PrintPreview2 = nullptr;  // unit or selected routines
    TPrintPreview* PrintPreview3 = nullptr;  // form text
    TPrintPreview* PrintPreview4 = nullptr;  // routine list
    TPrintPreview* PrintPreview5 = nullptr;  // index

    // The glyphs shown in front of list items: a unit, a form file, a function, a procedure,
    // a constructor or form object, a destructor.
    QPixmap Image1, Image8, Image7, Image5, Image3, Image9;

    // Own fields.
    std::int16_t SplitterLineX = -10;
    TPickList* SplitterLineList = nullptr;
    TStringList RecentFiles;
    QAction* RecentSeparator = nullptr;
    ShortText<255> LastOpenedFile;
    bool PrintCancelled = false;
    bool IndexAllowed = false;
    bool IndexCreated = false;

    // What the preview engine reads and sets.
    std::int16_t PreviewMeasure() const override { return Measure; }
    bool PreviewIndexAllowed() const override { return IndexAllowed; }
    void SetPreviewIndexCreated(bool created) override { IndexCreated = created; }
    void SetPreviewPrintCancelled(bool cancelled) override { PrintCancelled = cancelled; }

    // Creation, closing and destruction with the settings file.
    void FormCreate();
    void FormClose();
    void FormDestroy();
    void FormActivate();

    // Options menu.
    void Normal1Click();
    void Bold1Click();
    void On1Click();
    void Off1Click();
    void English1Click();
    void Metric1Click();

    // Small commands of the main window.
    void PrinterSetup1Click();
    void Exit1Click();
    void MemoryAvailable1Click();
    void AboutScrivora1Click();
    void TableofContents1Click();
    void Index1Click();

    // ---- Handlers of the other parts of the main window (one block each) ----

    // Form files (doc_form_forms.cpp).
    void ParseDfm(const std::string& fileName);
    void ScanFormFile();
    // The highlighted item of PickList1 completed from ProjectDirectory.
    std::string HighlightedFilePath() const;

    // The two lists, the splitter, Select and Clear, and the listing commands' states
    // (doc_form_lists.cpp).
    void ConnectLists();
    void PickList1DrawItem(TPickList& control, QPainter& canvas, int index, const QRect& rect,
                           TOwnerDrawState state);
    void PickList2DrawItem(TPickList& control, QPainter& canvas, int index, const QRect& rect,
                           TOwnerDrawState state);
    void PickList1Click();
    void PickList2Click();
    void PickList1MouseMove();
    void PickList2MouseMove();
    void SelectBtnClick();
    void ClearBtnClick();
    void FormResize();
    void DragBarDragOver(QWidget& sender, QObject& source, int x, int y, TDragState state,
                         bool& accept);
    void PickList1DragOver(QWidget& sender, QObject& source, int x, int y, TDragState state,
                           bool& accept);
    void PickList2DragOver(QWidget& sender, QObject& source, int x, int y, TDragState state,
                           bool& accept);
    void PickList1DragDrop(QWidget& sender, QObject& source, int x, int y);
    void PickList2DragDrop(QWidget& sender, QObject& source, int x, int y);
    void UpdateListingCommands();
    void DrawSplitterLine(TPickList& list, int x, TDragState state);
    void EraseSplitterLine();

    // Opening files, recent files, the project and unit lists, and scanning the highlighted
    // unit (doc_form_open.cpp).
    TOpenDialog OpenDialog1{.Filter = "Delphi Project|*.dpr|Delphi Forms|*.dfm|Delphi Units|*.pas",
                            .DefaultExt = "dpr", .Title = "Open Delphi File", .FileName = {}};
    void ConnectOpenCommands();
    void OpenProject1Click();
    void OpenFileBtnClick();
    void OpenFileCommand();
    void RecentFileClick(QAction* sender);
    void RebuildRecentMenu();
    void ParseDpr(const std::string& fileName);
    void ParsePas(const std::string& fileName);
    // kind: 0 unit, 1 form file.
    void SetPickList(const std::string& fileName, std::int16_t kind);
    void ScanUnitFile();

    // Routine selection and copying (doc_form_copy.cpp).
    void CollectSelectedRoutines();
    void CopyBtnClick();

    // The Format dialog (doc_form_format.cpp).
    void FormatBtnClick();

    // The listing pages' own state, over the options and the listing model; the page event
    // handlers give it the Format dialog's fonts and reserved words before every call
    // (doc_form_listing.cpp).
    TListingContext Listing{*this, *this};
    // A listing run is going on: the commands that would change the listing or the printer
    // are disabled until it is over.
    bool ListingRunning = false;
    // A close asked for while a run was going on: the window closes once its command is over.
    bool CloseWhenRunEnds = false;
    void ConnectPageEvents();
    void PrintPreview1BeginPrint(std::unique_ptr<TPageInfo>& Info);
    void PrintPreview2BeginPrint(std::unique_ptr<TPageInfo>& Info);
    void PrintPreview1EndPrint(std::unique_ptr<TPageInfo>& Info);
    void PrintPreview2EndPrint(std::unique_ptr<TPageInfo>& Info);
    void PrintPreview1PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas);
    void PrintPreview2PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas);
    void PrintPreview3PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas);
    void PrintPreview4PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas);
    void PrintPreview5PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas);

    // The preview and print commands (doc_form_listing_commands.cpp).
    void ConnectListingCommands();
    void PickList1DblClick();
    void PickList2DblClick();
    void PrintUnitMenuClick();
    void PrintProcMenuClick();
    void PrintProjMenuClick();
    void EntireProjMenuClick();
    void PrintIndexCreatedClick();
    void PrevUnitMenuClick();
    void PrevProcMenuClick();
    void PrevProjMenuClick();
    void PrevIndexCreatedClick();

signals:
    // Emitted once the window has closed; the program ends on it.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateComponents();
    void CreateToolBar();
    void CreateMenus();
    void CreatePopupMenus();
    void CreatePrintPreviews();
    void CreateLists();
    void CreateStatusBar();
    void LoadGlyphs();
    void SetListFontStyle(bool bold);

    // Listing commands' shared steps (doc_form_listing_commands.cpp).
    void RunListingCommand(void (TDocForm::*command)());
    std::string HighlightedUnitText() const;
    TPrintPreview& UnitListingPreview() const;
    void ListWholeUnit();
    bool FillUnitListing();
    void StartUnitListing();
    void ResetUnitListing();
    void SetIndexItemsEnabled(bool enabled);
    void StartRoutineList();
    void StartProjectSource();
    void StartIndexListing();
    void EndWithoutIndex();
    // Preview or Print of the component, with the window locked while it runs.
    void RunListing(TPrintPreview& preview, void (TPrintPreview::*run)());
    // While a run goes on (doc_form_listing.cpp).
    void EnableChangingCommands(bool enabled);
    void BindListingContext();
    const TFont* PageFont(std::size_t slot, const TFont& source);
    using TListingPageRoutine = void (*)(TListingContext&, TPageInfo&, TSpecialCanvas&);
    void DrawListingPage(TListingPageRoutine routine, TPageInfo& Info, TSpecialCanvas& SCanvas);
    // The pages' copies of the Format dialog's fonts, taken at every page call.
    std::array<TFont, 7> PageFonts;
};

extern TDocForm* DocForm;
