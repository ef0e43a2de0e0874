#include "doc_form.h"

#include "about_form.h"
#include "memory_form.h"
#include "platform/application_hints.h"
#include "platform/classic_font.h"
#include "platform/edit.h"
#include "platform/explorer_button.h"
#include "platform/help_window.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "scrivora/controls/panel.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/controls/status_bar.h"
#include "scrivora/controls/vyx_bmp.h"
#include "scrivora/preview/print_preview.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

TDocForm* DocForm = nullptr;

namespace {

TPanel* NewPanel(QWidget* parent, TPanelBevel outer = bvRaised, int borderWidth = 0)
{
    auto* panel = new TPanel(parent);
    panel->SetBevelOuter(outer);
    panel->SetBorderWidth(borderWidth);
    return panel;
}

// Lays the panel's children out inside its border and bevels.
template <class Layout>
Layout* LayoutInside(TPanel* panel)
{
    auto* layout = new Layout(panel);
    const int frame = panel->ClientInterior().left();
    layout->setContentsMargins(frame, frame, frame, frame);
    layout->setSpacing(0);
    return layout;
}

QPixmap Picture(const char* name) { return QPixmap(QStringLiteral(":/main/%1.png").arg(name)); }

QAction* AddItem(QMenu* menu, const char* caption) { return menu->addAction(QString::fromLatin1(caption)); }

QAction* AddCheckItem(QMenu* menu, const char* caption)
{
    QAction* item = AddItem(menu, caption);
    item->setCheckable(true);
    return item;
}

void CentreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void SetUpPickList(TPickList* list, std::int16_t itemHeight, const char* hint)
{
    list->setFont(DialogFont(-11));
    list->SetItemHeight(itemHeight);
    list->SetSorted(true);
    list->SetSelectedStyle(psOwnerDraw);
    list->SetShowHint(true);
    list->SetHint(hint);
}

void SetUpStatusPanel(TPanelOptions& panel, bool visible, std::int16_t width)
{
    panel.SetBevelInner(bvLowered);
    panel.SetBevelOuter(bvRaised);
    panel.SetBevelWidth(1);
    panel.SetBorderStyle(bsNone);
    panel.SetColor(clBtnFace);
    panel.SetFont(DialogFont(-11));
    panel.SetWidth(width);
    panel.SetVisible(visible);
}

} // namespace

TDocForm::TDocForm()
{
    setWindowTitle(QStringLiteral("Scrivora"));
    setFont(DialogFont(-11));
    setWindowIcon(Picture("scriva_icon"));
    SetHelpContext(this, 1000);
    CreateComponents();
    resize(640, 480);
    CentreOnScreen(this);
    SetPreviewHost(this);
    FormCreate();
}

TDocForm::~TDocForm()
{
    FormDestroy();
    if (&PreviewHost() == this) SetPreviewHost(nullptr);
}

void TDocForm::CreateComponents()
{
    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    setCentralWidget(client);

    Panel1 = NewPanel(client, bvRaised, 5);
    auto* panel1Layout = LayoutInside<QVBoxLayout>(Panel1);
    clientLayout->addWidget(Panel1, 1);

    Panel4 = NewPanel(Panel1, bvNone);
    Panel4->setFixedHeight(47);
    auto* panel4Layout = LayoutInside<QHBoxLayout>(Panel4);
    Panel2 = NewPanel(Panel4);
    Panel2->setFixedWidth(331);
    Panel6 = NewPanel(Panel4);
    panel4Layout->addWidget(Panel2);
    panel4Layout->addWidget(Panel6, 1);
    auto* panel6Layout = LayoutInside<QHBoxLayout>(Panel6);
    panel6Layout->addStretch(1);
    Panel7 = NewPanel(Panel6, bvNone);
    Panel7->setFixedWidth(275);
    panel6Layout->addWidget(Panel7);
    VyxBmp1 = new TVyxBmp(Panel7);
    VyxBmp1->SetBitMap(Picture("logo").toImage());
    VyxBmp1->SetTransparentColor(clPurple);
    VyxBmp1->setGeometry(4, 8, 265, 31);
    panel1Layout->addWidget(Panel4);

    GroupBox1 = new QGroupBox(QStringLiteral("Units and Forms"), Panel1);
    GroupBox1->setFont(DialogFont(-12, true));
    panel1Layout->addWidget(GroupBox1, 1);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    Panel5 = NewPanel(GroupBox1, bvNone, 3);
    Panel5->setFont(DialogFont(-11));
    groupLayout->addWidget(Panel5);
    lbControls = new QLabel(QStringLiteral("Procedures and Functions"), GroupBox1);
    lbControls->setFont(DialogFont(-12, true));
    lbControls->setAutoFillBackground(true);
    lbControls->adjustSize();
    CreateLists();

    Panel3 = NewPanel(client, bvNone);
    Panel3->setFixedHeight(22);
    clientLayout->addWidget(Panel3);
    CreateStatusBar();

    UColor = new TEdit(QStringLiteral("UColor"), this);
    UColor->setVisible(false);

    CreateToolBar();
    CreatePopupMenus();
    CreateMenus();
    CreatePrintPreviews();
    LoadGlyphs();
    ConnectLists();
    ConnectOpenCommands();
    ConnectPageEvents();
    ConnectListingCommands();
}

void TDocForm::CreatePrintPreviews()
{
    for (TPrintPreview** preview : {&PrintPreview1, &PrintPreview2, &PrintPreview3, &PrintPreview4, &PrintPreview5}) {
        *preview = new TPrintPreview(this);
        (*preview)->Title = "Print Preview";
    }
    PrintPreview2->ZoomOptions().SetMaxZoom(1000);
}

void TDocForm::CreateLists()
{
    auto* layout = LayoutInside<QHBoxLayout>(Panel5);
    PickList1 = new TPickList(Panel5);
    PickList1->setFixedWidth(183);
    PickList1->SetColor(clWhite);
    SetUpPickList(PickList1, 18, "Double click to preview the selected unit.");
    DragBar = new TDragPanel(Panel5);
    DragBar->SetBevelOuter(bvNone);
    DragBar->SetBevelInner(bvRaised);
    DragBar->setFixedWidth(5);
    DragBar->setCursor(Qt::SplitHCursor);
    DragBar->SetDragCursor(Qt::SplitHCursor);
    PickList2 = new TPickList(Panel5);
    PickList2->SetMultiSelect(true);
    SetUpPickList(PickList2, 16, "Double click to preview a selected function or procedure.");
    layout->addWidget(PickList1);
    layout->addWidget(DragBar);
    layout->addWidget(PickList2, 1);
    // As aligned controls do, the unit list keeps the width it is given and the routine list
    // takes what is left, down to nothing; neither asks the window for room, so a splitter
    // drop or a wide unit list never makes the window grow.
    for (QWidget* widget : {static_cast<QWidget*>(Panel5), static_cast<QWidget*>(PickList2)})
        widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
}

void TDocForm::CreateStatusBar()
{
    auto* layout = LayoutInside<QHBoxLayout>(Panel3);
    ZEMStatusBar1 = new TZEMStatusBar(Panel3);
    ZEMStatusBar1->SetBorderWidth(1);
    ZEMStatusBar1->SetColor(clBtnFace);
    layout->addWidget(ZEMStatusBar1);
    SetUpStatusPanel(ZEMStatusBar1->TimePanel(), true, 100);
    ZEMStatusBar1->TimePanel().SetDisplay("h:mm:ss am/pm");
    SetUpStatusPanel(ZEMStatusBar1->DatePanel(), true, 120);
    ZEMStatusBar1->DatePanel().SetDisplay("d mmmm yyyy");
    SetUpStatusPanel(ZEMStatusBar1->StatPanel(), true, 250);
    ZEMStatusBar1->StatPanel().SetAlignment(taLeftJustify);
    ZEMStatusBar1->StatPanel().SetCaption("  Kelvane, Incorporated");
    for (TPanelOptions* key : {&ZEMStatusBar1->CapPanel(), &ZEMStatusBar1->NumPanel(),
                               &ZEMStatusBar1->InsertPanel(), &ZEMStatusBar1->ScrollPanel()})
        SetUpStatusPanel(*key, false, 40);
}

void TDocForm::CreateToolBar()
{
    struct ButtonSpec {
        TExplorerButton* TDocForm::*button;
        const char* caption;
        const char* hint;
        const char* bitmap;
    };
    const ButtonSpec buttons[] = {
        {&TDocForm::OpenFileBtn, "Ope&n", "Open a new project or unit", "open_button"},
        {&TDocForm::FormatBtn, "For&mat", "Format the display", "format_button"},
        {&TDocForm::PrintBtn, "&Print", "", "print_button"},
        {&TDocForm::PreviewBtn, "Pre&view", "", "preview_button"},
        {&TDocForm::SelectBtn, "&Select", "Select all functions and procedures", "select_button"},
        {&TDocForm::ClearBtn, "Cle&ar", "Unselect all functions and procedures", "clear_button"},
        {&TDocForm::CopyBtn, "&Copy", "Copy selected functions or procedures to the Windows clipboard",
         "copy_button"},
    };
    int x = 0;
    for (const auto& spec : buttons) {
        auto* button = new TExplorerButton(Panel2);
        button->SetCaption(QString::fromLatin1(spec.caption));
        button->setToolTip(QString::fromLatin1(spec.hint));
        button->SetBitmap(Picture(spec.bitmap));
        button->SetOptions(boPopupMark);
        button->setGeometry(x, 0, 47, 43);
        this->*spec.button = button;
        x += 46;
    }
    CopyBtn->setEnabled(false);
    connect(CopyBtn, &QAbstractButton::clicked, this, &TDocForm::CopyBtnClick);
    connect(FormatBtn, &QAbstractButton::clicked, this, &TDocForm::FormatBtnClick);
}

void TDocForm::CreatePopupMenus()
{
    PopupMenu3 = new QMenu(this);
    PrintUnitMenu = AddItem(PopupMenu3, "&Highlited unit");
    PrintProcMenu = AddItem(PopupMenu3, "&Procedures and functions list");
    PrintProjMenu = AddItem(PopupMenu3, "Project &source file");
    N3 = PopupMenu3->addSeparator();
    EntireProjMenu = AddItem(PopupMenu3, "&Entire project");
    PrintIndexCreated = AddItem(PopupMenu3, "&Index Listing");
    PopupMenu1 = new QMenu(this);
    PrevUnitMenu = AddItem(PopupMenu1, "&Highlited unit");
    PrevProcMenu = AddItem(PopupMenu1, "&Procedures and functions list");
    PrevProjMenu = AddItem(PopupMenu1, "Project &source file");
    PrevIndexCreated = AddItem(PopupMenu1, "&Index Listing");
    for (QMenu* menu : {PopupMenu3, PopupMenu1})
        for (QAction* item : menu->actions())
            if (!item->isSeparator()) item->setEnabled(false);
    PrintBtn->SetDropDownMenu(PopupMenu3);
    PreviewBtn->SetDropDownMenu(PopupMenu1);
}

void TDocForm::CreateMenus()
{
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    OpenProject1 = AddItem(File1, "&Open File...");
    PrinterSetup1 = AddItem(File1, "&Printer Setup...");
    MemoryAvailable1 = AddItem(File1, "&Memory Available...");
    N1 = File1->addSeparator();
    Exit1 = AddItem(File1, "E&xit");

    Options1 = menuBar()->addMenu(QStringLiteral("&Options"));
    DisplayFont1 = Options1->addMenu(QStringLiteral("&Display Font"));
    Normal1 = AddCheckItem(DisplayFont1, "Normal");
    Bold1 = AddCheckItem(DisplayFont1, "&Bold");
    ProgramHints1 = Options1->addMenu(QStringLiteral("&Program Hints"));
    On1 = AddCheckItem(ProgramHints1, "&On");
    Off1 = AddCheckItem(ProgramHints1, "&Off");
    Measurements1 = Options1->addMenu(QStringLiteral("&Measurements"));
    English1 = AddCheckItem(Measurements1, "&English");
    Metric1 = AddCheckItem(Measurements1, "Metric");
    Normal1->setChecked(true);
    On1->setChecked(true);
    English1->setChecked(true);

    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    TableofContents1 = AddItem(Help1, "&Contents...");
    Index1 = AddItem(Help1, "&Index...");
    N2 = Help1->addSeparator();
    AboutScrivora1 = AddItem(Help1, "&About Scrivora...");

    connect(PrinterSetup1, &QAction::triggered, this, &TDocForm::PrinterSetup1Click);
    connect(MemoryAvailable1, &QAction::triggered, this, &TDocForm::MemoryAvailable1Click);
    connect(Exit1, &QAction::triggered, this, &TDocForm::Exit1Click);
    connect(Normal1, &QAction::triggered, this, &TDocForm::Normal1Click);
    connect(Bold1, &QAction::triggered, this, &TDocForm::Bold1Click);
    connect(On1, &QAction::triggered, this, &TDocForm::On1Click);
    connect(Off1, &QAction::triggered, this, &TDocForm::Off1Click);
    connect(English1, &QAction::triggered, this, &TDocForm::English1Click);
    connect(Metric1, &QAction::triggered, this, &TDocForm::Metric1Click);
    connect(TableofContents1, &QAction::triggered, this, &TDocForm::TableofContents1Click);
    connect(Index1, &QAction::triggered, this, &TDocForm::Index1Click);
    connect(AboutScrivora1, &QAction::triggered, this, &TDocForm::AboutScrivora1Click);
}

void TDocForm::LoadGlyphs()
{
    Image1 = Picture("unit_glyph");
    Image8 = Picture("form_glyph");
    Image7 = Picture("function_glyph");
    Image5 = Picture("procedure_glyph");
    Image3 = Picture("constructor_glyph");
    Image9 = Picture("destructor_glyph");
}

void TDocForm::FormCreate()
{
    FormFileLoaded = 0;
    ProjectLoaded = false;
    RecentFiles.Clear();
    {
        const TIniFile ini(SettingsFilePath());
        for (const char* key : {"File1", "File2", "File3", "File4"})
            RecentFiles.Add(CutText(ini.ReadString("FilesSave", key, "")));
        ReadSettings(ini);
    }
    if (Hint == 1) On1->trigger(); else Off1->trigger();
    if (Style == 0) Normal1->trigger(); else Bold1->trigger();
    if (Measure == 0) English1->trigger(); else Metric1->trigger();
    RebuildRecentMenu();
    PickList1->SetHorizontalExtent(1000);
    PickList2->SetHorizontalExtent(1000);
    for (TStringList* list : {&UnitLines, &ListingLines, &RoutineEntries, &ProjectSourceLines,
                              &IndexEntries, &IndexFields})
        list->Clear();
    SplitterLineList = nullptr;
    SplitterLineX = -10;
    IndexCreated = false;
    PageStateTable = {};
}

void TDocForm::FormClose()
{
    if (MemoryFrm) MemoryFrm->close();
    ActiveUnitPath.clear();
    try {
        PrepareSettingsDirectory();
        TIniFile ini(SettingsFilePath());
        WriteSettings(ini);
    } catch (const EIniFileException& error) {
        ShowMessage(error.what());
    }
    PageStateTable = {};
    PickList1->ClearItems();
    PickList2->ClearItems();
}

void TDocForm::FormDestroy()
{
    for (TStringList* list : {&UnitLines, &ListingLines, &RoutineEntries, &ProjectSourceLines,
                              &RecentFiles, &IndexEntries, &IndexFields})
        list->Clear();
}

void TDocForm::FormActivate()
{
    lbControls->move(PickList2->mapTo(GroupBox1, QPoint(0, 0)).x() + 5, 0);
}

void TDocForm::SetListFontStyle(bool bold)
{
    for (TPickList* list : {PickList1, PickList2}) {
        QFont font = list->font();
        font.setBold(bold);
        list->setFont(font);
    }
}

void TDocForm::Normal1Click()
{
    SetListFontStyle(false);
    Bold1->setChecked(false);
    Normal1->setChecked(true);
    Style = 0;
}

void TDocForm::Bold1Click()
{
    SetListFontStyle(true);
    Normal1->setChecked(false);
    Bold1->setChecked(true);
    Style = 1;
}

void TDocForm::On1Click()
{
    SetApplicationShowHint(true);
    Hint = 1;
    On1->setChecked(true);
    Off1->setChecked(false);
}

void TDocForm::Off1Click()
{
    SetApplicationShowHint(false);
    Hint = 0;
    On1->setChecked(false);
    Off1->setChecked(true);
}

void TDocForm::English1Click()
{
    Measure = 0;
    Metric1->setChecked(false);
    English1->setChecked(true);
}

void TDocForm::Metric1Click()
{
    Measure = 1;
    English1->setChecked(false);
    Metric1->setChecked(true);
}

void TDocForm::PrinterSetup1Click() { PrinterSetupDialog1.Execute(); }

void TDocForm::Exit1Click() { close(); }

void TDocForm::MemoryAvailable1Click()
{
    MemoryFrm->show();
    MemoryFrm->raise();
    MemoryFrm->activateWindow();
}

void TDocForm::AboutScrivora1Click() { AboutZNT->exec(); }

void TDocForm::TableofContents1Click()
{
    SetApplicationHelpFile("scriva.hlp");
    HelpContext(1000);
}

void TDocForm::Index1Click()
{
    SetApplicationHelpFile("scriva.hlp");
    HelpContext(1003);
}

// Closing clears the lists and the page states: asked for during a listing run, it is carried
// out once the run's command is over.
void TDocForm::closeEvent(QCloseEvent* event)
{
    if (ListingRunning) {
        CloseWhenRunEnds = true;
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit Closed();
}

void TDocForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// The label's place follows the laid-out list from the first showing on, before any activation.
void TDocForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FormActivate();
}
