/*
 * Builds the preview window's widgets, wires their signals and manages the window from show to
 * close. Button and menu signals pass through a wrapper that shows exceptions instead of letting
 * them reach Qt. Navigation and rendering are kept apart: handlers change the page or the zoom and
 * ask PB1 and PB2 to repaint, and the paint callbacks then render the pages. FormShow and
 * FormClose form a pair around shown_, which gates resize handling and marks the time during which
 * the application's hint handler is borrowed.
 */
#include "preview_form.h"

#include "paint_box.h"
#include "preview_host.h"

#include "platform/application_errors.h"
#include "platform/explorer_button.h"
#include "platform/help_window.h"
#include "platform/pascal_text.h"
#include "platform/screen_cursors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

constexpr int kHelpContext = 1002;
constexpr int kButtonWidth = 47, kButtonHeight = 43, kButtonTop = 5;

QPixmap Picture(const char* name) { return QPixmap(QStringLiteral(":/preview/%1.xpm").arg(QLatin1String(name))); }

void SetBackground(QWidget& widget, TColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The status tip is set in any case, the tool tip on request; the page boxes decline it so that no
// tip pops up over the page.
void SetHint(QWidget& widget, const char* hint, bool showHint)
{
    widget.setStatusTip(QString::fromLatin1(hint));
    if (showHint) widget.setToolTip(QString::fromLatin1(hint));
}

QLabel* LoweredLabel(QWidget* parent, const char* hint)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    SetHint(*label, hint, true);
    return label;
}

// A text as a panel shows it: "&&" is one ampersand, a lone "&" marks a key and is not shown.
QString PanelCaption(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "Click && drag" the first ampersand is skipped and the second appended, giving "Click
        // & drag"; "P&an" becomes "Pan". The length test keeps a trailing ampersand from reading
        // past the end, and the next branch drops it.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        shown += text[i];
    }
    return TextToQt(shown);
}

// Runs a command of the window from a Qt signal; a failure is shown and the window stays.
template <typename Command>
auto Showing(Command command)
{
    // The command is captured by copy because the signal fires long after the connecting function
    // has returned.
    return [command] { CallShowingExceptions(command); };
}

} // namespace

TPreviewForm::TPreviewForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Preview"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // CreatePopupMenu attaches its menu to MoveButton, so the tool bar must exist first. The
    // panels join the layout afterwards, in their order from top to bottom.
    CreateToolBar();
    CreatePages();
    CreateStatusBar();
    CreatePopupMenu();
    layout->addWidget(ToolBarPanel);
    layout->addWidget(Panel2, 1);
    layout->addWidget(StatBarPanel);
    resize(640, 480);
    SetHelpContext(this, kHelpContext);
    FormCreate();
}

TPreviewForm::~TPreviewForm()
{
    // A window destroyed while shown must not leave the application calling into it.
    if (shown_) FormClose();
}

void TPreviewForm::CreateToolBar()
{
    ToolBarPanel = new QFrame(this);
    ToolBarPanel->setFixedHeight(53);
    ToolBarPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    struct ButtonSpec {
        TExplorerButton* TPreviewForm::*button;
        const char* caption;
        const char* hint;
        const char* picture;
        int group;
    };
    const ButtonSpec buttons[] = {
        {&TPreviewForm::ZoomCursorBut, "&Zoom", "Set to zoom mode", "zoom_button", 1},
        {&TPreviewForm::HandCursorBut, "P&an", "Set to pan mode", "pan_button", 1},
        {&TPreviewForm::MoveButton, "&Move", "Move to another page", "move_button", 2},
        {&TPreviewForm::OnePageBut, "&Single", "Display a single page", "single_button", 2},
        {&TPreviewForm::TwoPageBut, "&Double", "Display two pages", "double_button", 2},
        {&TPreviewForm::PageNumSpeed, "G&oto", "Goto page number", "goto_button", 0},
        {&TPreviewForm::GridBut, "&Grid", "Toggle the overlay grid", "grid_button", 2},
        {&TPreviewForm::IndexBtn, "&Index", "Create index page", "index_button", 0},
        {&TPreviewForm::PrintBut, "&Print", "Print the document", "print_button", 0},
        {&TPreviewForm::ExplorerButton3, "&Close", "", "close_button", 0},
    };
    // Buttons are 47 wide with a gap of 1, so they start at 4, 52, 100 and so on; the tenth starts
    // at 436 and ends at 483, inside the initial width of 640.
    int x = 4;
    for (const ButtonSpec& spec : buttons) {
        auto* button = new TExplorerButton(ToolBarPanel);
        button->SetCaption(QString::fromLatin1(spec.caption));
        button->SetBitmap(Picture(spec.picture));
        button->SetOptions(boPopupMark);
        if (*spec.hint) SetHint(*button, spec.hint, true);
        button->SetGroupIndex(spec.group);
        button->SetAllowAllUp(spec.group == 2);
        button->setGeometry(x, kButtonTop, kButtonWidth, kButtonHeight);
        this->*spec.button = button;
        x += kButtonWidth + 1;
    }
    // These two states are read as modes elsewhere: PB1MouseDown asks ZoomCursorBut whether to
    // zoom, and FormResize asks OnePageBut which layout to rebuild.
    ZoomCursorBut->SetDown(true);
    OnePageBut->SetDown(true);
    IndexBtn->setEnabled(false);

    connect(ZoomCursorBut, &QAbstractButton::clicked, this, Showing([this] { ZoomCursorButClick(); }));
    connect(HandCursorBut, &QAbstractButton::clicked, this, Showing([this] { HandCursorButClick(); }));
    connect(MoveButton, &QAbstractButton::clicked, this, Showing([this] { GridButClick(); }));
    connect(OnePageBut, &QAbstractButton::clicked, this, Showing([this] { OnePageButClick(); }));
    connect(TwoPageBut, &QAbstractButton::clicked, this, Showing([this] { TwoPageButClick(); }));
    connect(PageNumSpeed, &QAbstractButton::clicked, this, Showing([this] { PageNumSpeedClick(); }));
    connect(GridBut, &QAbstractButton::clicked, this, Showing([this] { GridButClick(); }));
    connect(IndexBtn, &QAbstractButton::clicked, this, Showing([this] { IndexBtnClick(); }));
    connect(PrintBut, &QAbstractButton::clicked, this, Showing([this] { PrintButClick(); }));
    connect(ExplorerButton3, &QAbstractButton::clicked, this, Showing([this] { ExplorerButton3Click(); }));

    // Both stay hidden, yet they must exist: SetZoom and TwoPageButClick switch their enabled
    // state. Clicks on the page call ZoomInButClick and ZoomOutButClick directly.
    ZoomInBut = new QToolButton(ToolBarPanel);
    ZoomOutBut = new QToolButton(ToolBarPanel);
    ZoomInBut->hide();
    ZoomOutBut->hide();
    connect(ZoomInBut, &QAbstractButton::clicked, this, Showing([this] { ZoomInButClick(); }));
    connect(ZoomOutBut, &QAbstractButton::clicked, this, Showing([this] { ZoomOutButClick(); }));
}

void TPreviewForm::CreateStatusBar()
{
    StatBarPanel = new QFrame(this);
    StatBarPanel->setFixedHeight(21);
    auto* layout = new QHBoxLayout(StatBarPanel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    CurPageLabel = LoweredLabel(StatBarPanel, "Displays the Current Page of the Document");
    CurPageLabel->setFixedWidth(77);
    ZoomLabel = LoweredLabel(StatBarPanel, "Displays the Current Zoom Level (100% = normal)");
    ZoomLabel->setFixedWidth(105);
    HintLabel = LoweredLabel(StatBarPanel, "Displays Help for the object beneath the mouse");
    HintLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);   // a long hint is cut, the window keeps its size
    layout->addWidget(CurPageLabel);
    layout->addWidget(ZoomLabel);
    layout->addWidget(HintLabel, 1);
}

void TPreviewForm::CreatePages()
{
    constexpr const char* kPageHint =
        "With Zoom Tool, left or right click to zoom in/out.  Click && drag with Hand Tool to pan.";
    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(3, 3, 3, 3);
    ScrollBox1 = new QScrollArea(Panel2);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // LayOutAxis sizes ContainPanel itself to centre or scroll the page; with a resizable widget
    // the scroll area would override that size.
    ScrollBox1->setWidgetResizable(false);
    SetBackground(*ScrollBox1->viewport(), clGray);
    panelLayout->addWidget(ScrollBox1);
    ContainPanel = new QWidget;
    SetBackground(*ContainPanel, clGray);
    ScrollBox1->setWidget(ContainPanel);

    const auto makePage = [&](QFrame*& panel, TPaintBox*& box) {
        panel = new QFrame(ContainPanel);
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setLineWidth(1);
        SetBackground(*panel, clWindow);
        box = new TPaintBox(panel);
        SetHint(*box, kPageHint, false);
        auto* pageLayout = new QVBoxLayout(panel);
        pageLayout->setContentsMargins(1, 1, 1, 1);
        pageLayout->addWidget(box);
    };
    makePage(PagePanel, PB1);
    makePage(PagePanel2, PB2);
    PagePanel2->hide();

    // The paint callbacks go without CallShowingExceptions: PB1Paint and PB2Paint catch failures
    // themselves and postpone the message, since a dialog must not open in the middle of a paint.
    PB1->OnPaint = [this](QPainter& painter) { PB1Paint(painter); };
    PB2->OnPaint = [this](QPainter& painter) { PB2Paint(painter); };
    PB1->OnMouseDown = [this](Qt::MouseButton button, Qt::MouseButtons buttons, int X, int Y) {
        CallShowingExceptions([&] { PB1MouseDown(button, buttons, X, Y); });
    };
    PB1->OnMouseMove = [this](Qt::MouseButtons, int X, int Y) { PB1MouseMove(X, Y); };
    PB1->OnMouseUp = [this](Qt::MouseButton, int, int) { PB1MouseUp(); };
    ScrollBox1->installEventFilter(this);
}

void TPreviewForm::CreatePopupMenu()
{
    PopupMenu1 = new QMenu(this);
    FirstPage1 = PopupMenu1->addAction(QStringLiteral("&First Page"));
    PriorPage1 = PopupMenu1->addAction(QStringLiteral("&Prior Page"));
    NextPage1 = PopupMenu1->addAction(QStringLiteral("&Next Page"));
    LastPage1 = PopupMenu1->addAction(QStringLiteral("&Last Page"));
    connect(FirstPage1, &QAction::triggered, this, Showing([this] { FirstPage(); }));
    connect(PriorPage1, &QAction::triggered, this, Showing([this] { PriorPage(); }));
    connect(NextPage1, &QAction::triggered, this, Showing([this] { NextPage(); }));
    connect(LastPage1, &QAction::triggered, this, Showing([this] { GoLastPage(); }));
    MoveButton->SetDropDownMenu(PopupMenu1);
}

void TPreviewForm::FormCreate()
{
    PrintRequested = false;
    // -1 means unknown in both. GotoPage starts paginating at HighestPage + 1, which is 0 here,
    // and PaginatePage ignores page 0.
    KnownLastPage = -1;
    HighestPage = -1;
    SetScreenCursor(kZoomCursor, LoadCursorResource(QStringLiteral(":/preview/zoom_cursor.xpm")));
    SetScreenCursor(kHandCursor, LoadCursorResource(QStringLiteral(":/preview/hand_cursor.xpm")));
}

void TPreviewForm::FormShow()
{
    PagePanel->move(3, 3);
    shown_ = true;
    FormResize();
    ZoomCursorBut->SetDown(true);
    PB1->setCursor(ScreenCursor(kZoomCursor));
    // The old handler must be saved before it is replaced, since FormClose puts it back. The new
    // one captures this window and so must not outlive it.
    SavedOnHint = ApplicationOnHint();
    SetApplicationOnHint([this] { ShowApplicationHint(); });
    Dragging = false;
}

void TPreviewForm::FormClose()
{
    SetApplicationOnHint(SavedOnHint);
    shown_ = false;
}

void TPreviewForm::FormResize()
{
    // The 8 pixels let a page at 100 % fit in height without a scroll bar. In a box 600 high the
    // page is 592; LayOutAxis adds a margin of 3 on both sides, making 598, which is below its
    // room of 599.
    BaseHeight = ScrollBox1->height() - 8;
    if (OnePageBut->Down()) SetZoom(Zoom);
    else TwoPageButClick();
}

void TPreviewForm::FormActivate() { IndexBtn->setEnabled(PreviewHost().PreviewIndexAllowed()); }

void TPreviewForm::ShowApplicationHint() { HintLabel->setText(PanelCaption(ApplicationHint())); }

void TPreviewForm::GridButClick() { RepaintPages(); }

void TPreviewForm::PrintButClick()
{
    // Must precede close(): DisplayPage stops rendering once this is set, and
    // TPrintPreview::Preview reads it after the window has closed to start printing.
    PrintRequested = true;
    close();
}

void TPreviewForm::ExplorerButton3Click() { close(); }

void TPreviewForm::RepaintPages()
{
    // update() only schedules a paint, so several calls in a row normally cost one rendering per
    // box.
    PB1->update();
    PB2->update();
}

bool TPreviewForm::event(QEvent* event)
{
    // Show events from the window system, such as after un-minimizing, are spontaneous and
    // skipped. shown_ keeps FormShow from running twice, which would save this window's own hint
    // handler as the old one.
    if (event->type() == QEvent::Show && !event->spontaneous() && !shown_) FormShow();
    else if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll box is watched rather than the window because FormResize derives the page height
    // from it. Resizes before FormShow are ignored, as FormShow does that layout itself.
    if (watched == ScrollBox1 && event->type() == QEvent::Resize && shown_) CallShowingExceptions([this] { FormResize(); });
    return QDialog::eventFilter(watched, event);
}

void TPreviewForm::done(int result)
{
    // QDialog routes accept, reject and a close of the visible dialog through done(), so the hint
    // handler is given back on each of these ways out.
    if (shown_) FormClose();
    QDialog::done(result);
}

void TPreviewForm::ReportPaintFailure(const std::string& message)
{
    // The message waits until the paint is over; a box failing again meanwhile adds no second.
    if (paintFailureShowing_) return;
    paintFailureShowing_ = true;
    // The message is copied into the lambda, as it is shown after the caught exception is gone.
    // Passing this as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [this, message] {
        ShowException(std::runtime_error(message));
        paintFailureShowing_ = false;
    });
}
