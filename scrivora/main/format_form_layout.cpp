// The Format dialog's controls: the top bar and the four pages, with their captions, items
// and hints.
#include "format_form.h"

#include "format_pictures.h"
#include "platform/classic_font.h"
#include "platform/explorer_button.h"
#include "scrivora/controls/color_combo_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// The window has a fixed size, so the pages have to fit what is left below the bar: 303 - 37 = 266
// in height, tabs included.
constexpr int kClientWidth = 416, kClientHeight = 303, kTopBarHeight = 37;

// Makes a pick-only list that starts with nothing selected. Called without items it stays empty,
// which suits the boxes whose items depend on the measure and come later from FillMarginLists.
QComboBox* DropDownList(std::initializer_list<const char*> items = {})
{
    auto* box = new QComboBox;
    box->setEditable(false);
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
    // Qt selects the first item as soon as one is added; -1 puts the box back to blank until a
    // field is applied.
    box->setCurrentIndex(-1);
    return box;
}

QLabel* LabelPanel(const char* caption, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromLatin1(caption));
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setBuddy(buddy);
    return label;
}

QCheckBox* CheckBox(const char* caption, const char* hint = nullptr)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    if (hint) box->setToolTip(QString::fromLatin1(hint));
    return box;
}

TExplorerButton* ToolButton(const char* caption, const QPixmap& picture, unsigned options)
{
    auto* button = new TExplorerButton;
    button->SetCaption(QString::fromLatin1(caption));
    button->SetBitmap(picture);
    button->SetLayout(blGlyphLeft);
    button->SetOptions(options);
    return button;
}

TSamplePanel* WhiteSample(const char* caption)
{
    auto* panel = new TSamplePanel(QString::fromLatin1(caption));
    panel->setMinimumHeight(30);
    return panel;
}

// A Bold or Italic toggle of the Fonts page: an independent button in a group of its own.
TExplorerButton* StyleToggle(const char* caption, int groupIndex, bool bold)
{
    auto* button = ToolButton(caption, QPixmap(), boMonoDisplay | boPopupMark);
    QFont font = DialogFont();
    font.setBold(bold);
    // One flag serves both toggles: true gives a bold, upright caption and false an italic one of
    // normal weight, so each button shows its own effect.
    font.setItalic(!bold);
    button->setFont(font);
    button->SetGroupIndex(groupIndex);
    // The button is alone in its group, so it has to be allowed to come up again, or the style
    // could be turned on but not off.
    button->SetAllowAllUp(true);
    return button;
}

// setLayout makes the page the parent of the widgets already placed in the layout, so they are
// shown and deleted with it.
QWidget* Page(QLayout* layout)
{
    auto* page = new QWidget;
    page->setLayout(layout);
    return page;
}

} // namespace

// The Font button and the base sample start switched off, which matches the Margins page the
// dialog opens on; TabbedNotebook1Click turns them on for the pages that use them.
void TFormatFrm::BuildTopBar()
{
    Panel4 = new QFrame;
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel4->setFixedHeight(kTopBarHeight);
    SpeedButton1 = ToolButton("&Font", FontLettersPicture(), boPopupMark);
    SpeedButton1->setEnabled(false);
    ExplorerButton3 = ToolButton("&Close", ExitDoorPicture(), boPopupMark);
    BaseColor = new TSamplePanel("Base Font");
    BaseColor->setVisible(false);
    auto* bar = new QHBoxLayout(Panel4);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(SpeedButton1);
    bar->addWidget(ExplorerButton3);
    // The sample takes the free width while it is visible. When it is hidden, the empty stretch
    // after it fills the space and keeps the buttons at the left.
    bar->addWidget(BaseColor, 1);
    bar->addStretch(0);
}

QWidget* TFormatFrm::BuildMarginsPage()
{
    TopBox = DropDownList();
    BottomBox = DropDownList();
    LeftBox = DropDownList();
    RightBox = DropDownList();
    SpaceBox = DropDownList({"Single", "1.5 Lines", "Double "});
    IndentBox = DropDownList();
    // Each item's text equals its position, so the stored position is the multiplier itself:
    // choosing 2 stores 2.
    EqualBox = DropDownList({"0", "1", "2", "3", "4"});
    EqualBox->setToolTip("Indent the equal sign in properties times the indent spacing value. ");
    CheckBox2 = CheckBox("&Block diagram");
    CheckBox5 = CheckBox("&Line numbers");
    CheckBox6 = CheckBox("&Separate procedures and functions with a soild line",
                         "Print a solid line between subroutines and functions.");
    CheckBox7 = CheckBox("Mo&ve begin and case to separate lines",
                         "Move the begin or case to a separate line. (i.e. if x = y then begin)");
    CheckBox1 = CheckBox("&Use automatic formatting",
                         "Automatic formating will remove all blank lines. A separation or solid "
                         "line is placed between each subroutine, function or procedure.");
    CheckBox9 = CheckBox("Change to lo&wer case text",
                         "The document will be displayed and printed in lower case text");
    CheckBox10 = CheckBox("Bol&d procedure and function names",
                          "The procedure and functions will be bolded in the text type chosen");
    ProcColor = new TSamplePanel(QString());
    ProcColor->setVisible(false);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 4, 6, 2);
    grid->setVerticalSpacing(1);
    const struct {
        const char* caption;
        QComboBox* box;
        int row, column;
    } rows[] = {{" Top Margin", TopBox, 0, 0},       {" Left Margin", LeftBox, 0, 2},
                {" Bottom Margin", BottomBox, 1, 0}, {" Right Margin", RightBox, 1, 2},
                {" Line Spacing", SpaceBox, 2, 0},   {" Indent Spacing", IndentBox, 2, 2}};
    for (const auto& row : rows) {
        // The table gives the label's column, and the box goes one to the right: Left Margin has
        // its label in column 2 and its box in column 3.
        grid->addWidget(LabelPanel(row.caption, row.box), row.row, row.column);
        grid->addWidget(row.box, row.row, row.column + 1);
    }
    QLabel* equalLabel = LabelPanel(" Indent = Sign ", EqualBox);
    equalLabel->setToolTip("Indent the equal sign when printing the object properties");
    grid->addWidget(CheckBox2, 3, 0, 1, 2);
    grid->addWidget(equalLabel, 3, 2);
    grid->addWidget(EqualBox, 3, 3);
    // Six check boxes take rows 4 to 9 across four columns, so row ends at 10. The hidden
    // ProcColor goes there, which gives it a parent, and the row's stretch takes the spare height
    // so that the rows above stay close together.
    int row = 4;
    for (QCheckBox* box : {CheckBox5, CheckBox6, CheckBox7, CheckBox1, CheckBox9, CheckBox10})
        grid->addWidget(box, row++, 0, 1, 4);
    grid->addWidget(ProcColor, row, 0);
    grid->setRowStretch(row, 1);
    return Page(grid);
}

QWidget* TFormatFrm::BuildFontsPage()
{
    struct GroupParts {
        const char* caption;
        // A reference to one of the dialog's pointer members, like the other controls in this
        // struct: the loop assigns through them, so one body creates the controls of all four
        // groups and leaves each member set.
        TColorComboBox*& box;
        TExplorerButton*& bold;
        TExplorerButton*& italic;
        // StyleToggle's group for Bold; Italic gets the next number. The four rows therefore use 1
        // and 2, 4 and 5, 7 and 8, 10 and 11. A number used twice would put two toggles in one
        // group.
        int boldGroup;
        TSamplePanel*& panel;
        const char* sample;
        int row, column;
    };
    const GroupParts groups[] = {
        {"Reserved Words", ReserveColorBox, Reserve1, Reserve2, 1, ReserveColor, "Reserve Words", 0, 0},
        {"Comments and Glyphs", CommentColorBox, Comment1, Comment2, 4, CommentColor, "Comments", 0, 1},
        {"Message Text", MessageColorBox, Message1, Message2, 7, MessageColor, "Message Text", 1, 0},
        {"Line Numbers", LineColorBox, Line1, Line2, 10, LineColor, "Line Numbers", 1, 1},
    };
    auto* grid = new QGridLayout;
    for (const GroupParts& parts : groups) {
        auto* group = new QGroupBox(QString::fromLatin1(parts.caption));
        parts.box = new TColorComboBox;
        parts.box->setFont(DialogFont(-11, true));
        parts.box->SetItemHeight(16);
        parts.box->SetSelectedColor(clBlack);
        parts.bold = StyleToggle("&Bold", parts.boldGroup, true);
        parts.italic = StyleToggle("&Italic", parts.boldGroup + 1, false);
        parts.panel = WhiteSample(parts.sample);
        auto* layout = new QGridLayout(group);
        layout->setContentsMargins(6, 4, 6, 6);
        layout->setVerticalSpacing(2);
        layout->addWidget(parts.box, 0, 0, 1, 2);
        layout->addWidget(parts.bold, 1, 0);
        layout->addWidget(parts.italic, 2, 0);
        // Starts in row 1, column 1 and is two rows high, so the sample stands beside both
        // toggles; the column stretch gives it the width they don't need.
        layout->addWidget(parts.panel, 1, 1, 2, 1);
        layout->setColumnStretch(1, 1);
        grid->addWidget(group, parts.row, parts.column);
    }
    return Page(grid);
}

QWidget* TFormatFrm::BuildReservedPage()
{
    auto* style = new QGroupBox("Style");
    RadioButton1 = new QRadioButton("&Normal");
    RadioButton2 = new QRadioButton("&Upper Case");
    RadioButton3 = new QRadioButton("&Lower Case");
    // Matches Reserve 0 and stands until a field of 0 to 2 is applied. The three buttons exclude
    // one another because they share the group box as parent.
    RadioButton1->setChecked(true);
    auto* styleRow = new QHBoxLayout(style);
    styleRow->setContentsMargins(6, 2, 6, 2);
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) styleRow->addWidget(button);

    SrcList = new QListWidget;
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SrcList->setToolTip("Select the reserve words to display in the selected format");
    SrcList->setFont(ClassicFont("Arial", -13));
    DstList = new QListWidget;
    DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Bold navy is the look until the Reserved page is first opened; from then on ShowListFont
    // gives the list the font and colour of ReserveColor.
    DstList->setFont(ClassicFont("Arial", -13, true));
    QPalette navy = DstList->palette();
    navy.setColor(QPalette::Text, ToQColor(clNavy));
    DstList->setPalette(navy);

    // In these four calls the number is 1 for the selected words and 2 for the whole list, and the
    // flag is true for the buttons that include and false for those that exclude.
    IncludeBtn = ToolButton("&1", MoveArrowsPicture(1, true), boPopupMark);
    IncAllBtn = ToolButton("&2", MoveArrowsPicture(2, true), boPopupMark);
    ExcludeBtn = ToolButton("&3", MoveArrowsPicture(1, false), boPopupMark);
    ExAllBtn = ToolButton("&4", MoveArrowsPicture(2, false), boPopupMark);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (TExplorerButton* button : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) {
        button->SetLayout(blGlyphTop);
        button->setFixedSize(25, 42);
        moves->addWidget(button);
    }
    moves->addStretch(1);
    // SrcList has no items at this point, so there is nothing to include.
    IncludeBtn->setEnabled(false);
    IncAllBtn->setEnabled(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(SrcList, 1);
    lists->addLayout(moves);
    lists->addWidget(DstList, 1);
    auto* page = new QVBoxLayout;
    page->addWidget(style);
    page->addLayout(lists, 1);
    return Page(page);
}

QWidget* TFormatFrm::BuildHeaderPage()
{
    // The settings keep positions, so the order of the items is part of what is stored, and a new
    // one belongs at the end. The same word can differ between boxes: Date is 3 in Line1A but 4 in
    // Line3C, where 3 is Page No.
    Line1A = DropDownList({"None", "Project", "File Name", "Date"});
    Line1B = DropDownList({"None", "Project", "File Name", "Date"});
    Line1C = DropDownList({"None", "Project", "File Name", "Date"});
    Line3B = DropDownList({"None", "Project", "File Name", "Page No"});
    Line3C = DropDownList({"None", "Project", "File Name", "Page No", "Date"});
    const auto labelledRow = [](QGroupBox* group,
                                std::initializer_list<std::pair<const char*, QComboBox*>> boxes) {
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setVerticalSpacing(1);
        int column = 0;
        for (const auto& [caption, box] : boxes) {
            auto* label = new QLabel(QString::fromLatin1(caption));
            label->setBuddy(box);
            grid->addWidget(label, 0, column);
            // The column moves on after the box is placed, so a label and its box share a column:
            // Center Top and Line1B are both in column 1.
            grid->addWidget(box, 1, column++);
        }
    };
    auto* header = new QGroupBox("Header");
    labelledRow(header, {{"Left Top", Line1A}, {"Center Top", Line1B}, {"Right Top", Line1C}});
    auto* footer = new QGroupBox("Footer");
    labelledRow(footer, {{"Center Bottom", Line3B}, {"Right Bottom", Line3C}});

    // Tool buttons don't exclude one another by themselves; the group does that. It isn't a widget
    // in a layout, so the dialog is given as its owner.
    auto* borders = new QButtonGroup(this);
    // Addresses of the members, so the loop can store each new button in its own member. The loop
    // counter is also the border's number in the settings: BorderButton3 is made with style 2.
    QToolButton** buttons[] = {&BorderButton1, &BorderButton2, &BorderButton3, &BorderButton4};
    auto* borderRow = new QHBoxLayout;
    for (int style = 0; style < 4; ++style) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIcon(HeaderRulePicture(style));
        button->setIconSize(QSize(19, 8));
        button->setFixedSize(25, 25);
        borders->addButton(button, style);
        borderRow->addWidget(button);
        *buttons[style] = button;
    }
    BorderButton1->setChecked(true);
    CheckBox3 = CheckBox("Print Page &Header");
    CheckBox4 = CheckBox("Print Page &Footer");
    borderRow->addSpacing(12);
    borderRow->addWidget(CheckBox3);
    borderRow->addWidget(CheckBox4);
    borderRow->addStretch(1);

    CheckBox8 = CheckBox("&Include path on the project and module file name");
    HeaderColor = WhiteSample("Header and footer font");
    auto* footerRow = new QHBoxLayout;
    footerRow->addWidget(footer, 3);
    footerRow->addWidget(HeaderColor, 2);
    auto* page = new QVBoxLayout;
    page->setSpacing(4);
    page->addWidget(header);
    page->addLayout(borderRow);
    page->addLayout(footerRow);
    page->addWidget(CheckBox8);
    return Page(page);
}

// Ties the controls to their handlers. The controls have to exist by now, since a connection from
// a null pointer fails with a warning at run time and no compile error.
void TFormatFrm::ConnectHandlers()
{
    connect(ExplorerButton3, &QToolButton::clicked, this, &TFormatFrm::ExplorerButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormatFrm::SpeedButton1Click);
    // Made after the tabs are added, because adding the first tab emits currentChanged as well.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TFormatFrm::TabbedNotebook1Click);

    // A box left out of this table would still show its field but wouldn't store a change.
    const std::pair<QComboBox*, void (TFormatFrm::*)()> boxes[] = {
        {TopBox, &TFormatFrm::TopBoxClick},       {BottomBox, &TFormatFrm::BottomBoxClick},
        {LeftBox, &TFormatFrm::LeftBoxClick},     {RightBox, &TFormatFrm::RightBoxClick},
        {SpaceBox, &TFormatFrm::SpaceBoxClick},   {IndentBox, &TFormatFrm::IndentBoxClick},
        {EqualBox, &TFormatFrm::EqualBoxClick},   {Line1A, &TFormatFrm::Line1AClick},
        {Line1B, &TFormatFrm::Line1BClick},       {Line1C, &TFormatFrm::Line1CClick},
        {Line3B, &TFormatFrm::Line3BClick},       {Line3C, &TFormatFrm::Line3CClick}};
    for (const auto& [box, handler] : boxes) connect(box, &QComboBox::activated, this, handler);

    // QAbstractButton is the common base that lets check boxes, radio buttons, tool buttons and
    // TExplorerButton share one table.
    const std::pair<QAbstractButton*, void (TFormatFrm::*)()> buttons[] = {
        {CheckBox1, &TFormatFrm::CheckBox1Click},   {CheckBox2, &TFormatFrm::CheckBox2Click},
        {CheckBox3, &TFormatFrm::CheckBox3Click},   {CheckBox4, &TFormatFrm::CheckBox4Click},
        {CheckBox5, &TFormatFrm::CheckBox5Click},   {CheckBox6, &TFormatFrm::CheckBox6Click},
        {CheckBox7, &TFormatFrm::CheckBox7Click},   {CheckBox8, &TFormatFrm::CheckBox8Click},
        {CheckBox9, &TFormatFrm::CheckBox9Click},   {CheckBox10, &TFormatFrm::CheckBox10Click},
        {Reserve1, &TFormatFrm::Reserve1Click},     {Reserve2, &TFormatFrm::Reserve2Click},
        {Comment1, &TFormatFrm::Comment1Click},     {Comment2, &TFormatFrm::Comment2Click},
        {Message1, &TFormatFrm::Message1Click},     {Message2, &TFormatFrm::Message2Click},
        {Line1, &TFormatFrm::Line1Click},           {Line2, &TFormatFrm::Line2Click},
        {RadioButton1, &TFormatFrm::RadioButton1Click},
        {RadioButton2, &TFormatFrm::RadioButton1Click},
        {RadioButton3, &TFormatFrm::RadioButton1Click},
        {IncludeBtn, &TFormatFrm::IncludeBtnClick}, {IncAllBtn, &TFormatFrm::IncAllBtnClick},
        {ExcludeBtn, &TFormatFrm::ExcludeBtnClick}, {ExAllBtn, &TFormatFrm::ExAllBtnClick},
        {BorderButton1, &TFormatFrm::BottomBorder1Click},
        {BorderButton2, &TFormatFrm::BottomBorder2Click},
        {BorderButton3, &TFormatFrm::BottomBorder3Click},
        {BorderButton4, &TFormatFrm::BottomBorder4Click}};
    for (const auto& [button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);

    connect(ReserveColorBox, &TCustomColorComboBox::Change, this, &TFormatFrm::ReserveColorBoxChange);
    connect(CommentColorBox, &TCustomColorComboBox::Click, this, &TFormatFrm::CommentColorBoxClick);
    connect(MessageColorBox, &TCustomColorComboBox::Click, this, &TFormatFrm::MessageColorBoxClick);
    connect(LineColorBox, &TCustomColorComboBox::Click, this, &TFormatFrm::LineColorBoxClick);
}

void TFormatFrm::BuildWindow()
{
    setWindowTitle("Format");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(DialogFont());
    BuildTopBar();
    TabbedNotebook1 = new QTabWidget;
    TabbedNotebook1->tabBar()->setFont(DialogFont());
    // The order of the four addTab calls has to match the Page values in format_form.cpp, which
    // are compared with the current tab's position: with Fonts moved, the Font button would be
    // enabled on the wrong page.
    TabbedNotebook1->addTab(BuildMarginsPage(), "&Margins");
    TabbedNotebook1->addTab(BuildFontsPage(), "F&onts");
    TabbedNotebook1->addTab(BuildReservedPage(), "&Reserved");
    TabbedNotebook1->addTab(BuildHeaderPage(), "&Header");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel4);
    layout->addWidget(TabbedNotebook1, 1);
    // Comes last, when the controls exist and have their starting values, so that setting those
    // runs no handler.
    ConnectHandlers();
}
