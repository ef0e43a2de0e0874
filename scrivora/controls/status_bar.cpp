#include "scrivora/controls/status_bar.h"

#include "platform/date_time_format.h"
#include "platform/pascal_text.h"
#include "scrivora/controls/key_state.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QTimer>

namespace {

constexpr int kStatusBarHeight = 27;

void ShowKey(TPanelOptions& panel, bool on, const char* builtInText)
{
    if (!on) return panel.SetCaption("");
    panel.SetCaption(panel.Display().empty() ? std::string(builtInText) : panel.Display());
}

}  // namespace

void TPanelOptions::SetDisplay(std::string_view display) { display_ = CutText(display); }

void TPanelOptions::SetWidth(std::int16_t width)
{
    const int pixels = std::max<int>(0, width);
    if (fillsRest_) return panel_.resize(pixels, panel_.height());
    panel_.setFixedWidth(pixels);
}

TZEMStatusBar::TZEMStatusBar(QWidget* parent) : TPanel(parent)
{
    SetAlignment(taCenter);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsNone);
    SetBorderWidth(1);
    resize(width(), kStatusBarHeight);

    timePanel_ = std::make_unique<TPanelOptions>(NewStatusPanel());
    datePanel_ = std::make_unique<TPanelOptions>(NewStatusPanel());
    datePanel_->SetWidth(75);
    statPanel_ = std::make_unique<TPanelOptions>(NewStatusPanel(), true);
    statPanel_->Panel().setMinimumWidth(0);
    statPanel_->Panel().setMaximumWidth(QWIDGETSIZE_MAX);
    numPanel_ = std::make_unique<TPanelOptions>(NewStatusPanel());
    capPanel_ = std::make_unique<TPanelOptions>(NewStatusPanel());
    insertPanel_ = std::make_unique<TPanelOptions>(NewStatusPanel());
    scrollPanel_ = std::make_unique<TPanelOptions>(NewStatusPanel());
    for (auto* indicator : {numPanel_.get(), capPanel_.get(), insertPanel_.get(), scrollPanel_.get()})
        indicator->SetWidth(40);
    datePanel_->SetDisplay("mm/dd/yy");
    timePanel_->SetDisplay("h:mm:ss AM/PM");
    PlacePanels();

    clockTimer_ = &NewStatusTimer();
    keyTimer_ = &NewStatusTimer();
    keyTimer_->setInterval(10);
    disconnect(keyTimer_, nullptr, this, nullptr);
    connect(keyTimer_, &QTimer::timeout, this, &TZEMStatusBar::UpdateKeyPanels);
    WatchHeldKeys();
    clockTimer_->start();
    keyTimer_->start();
}

TZEMStatusBar::~TZEMStatusBar() = default;

TPanel& TZEMStatusBar::NewStatusPanel()
{
    auto* panel = new TPanel(this);
    panel->SetAlignment(taCenter);
    panel->SetBevelInner(bvLowered);
    panel->SetBevelOuter(bvRaised);
    panel->SetBorderStyle(bsSingle);
    panel->SetBorderWidth(1);
    panel->setFixedWidth(100);
    panel->setVisible(true);
    return *panel;
}

QTimer& TZEMStatusBar::NewStatusTimer()
{
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &TZEMStatusBar::UpdateClockPanels);
    return *timer;
}

// The status text fills what the right-hand panels leave; each panel created later stands left
// of the ones before it, so the clock is at the right edge.
void TZEMStatusBar::PlacePanels()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(BorderWidth(), BorderWidth(), BorderWidth(), BorderWidth());
    row->setSpacing(0);
    row->addWidget(&statPanel_->Panel(), 1);
    for (auto* panel : {scrollPanel_.get(), insertPanel_.get(), capPanel_.get(), numPanel_.get(),
                        datePanel_.get(), timePanel_.get()})
        row->addWidget(&panel->Panel());
}

template <typename Apply> void TZEMStatusBar::ForEachPanel(Apply apply)
{
    for (auto* panel : {statPanel_.get(), timePanel_.get(), datePanel_.get(), numPanel_.get(),
                        capPanel_.get(), insertPanel_.get(), scrollPanel_.get()})
        apply(*panel);
}

void TZEMStatusBar::SetColor(TColor color)
{
    ForEachPanel([color](TPanelOptions& panel) { panel.SetColor(color); });
}

void TZEMStatusBar::SetFont(const QFont& font)
{
    ForEachPanel([&font](TPanelOptions& panel) { panel.SetFont(font); });
}

void TZEMStatusBar::UpdateClockPanels()
{
    const QDateTime now = QDateTime::currentDateTime();
    timePanel_->SetCaption(FormatDateTime(timePanel_->Display(), now));
    // The date panel is given the date alone: its day starts at midnight.
    datePanel_->SetCaption(FormatDateTime(datePanel_->Display(), QDateTime(now.date(), QTime(0, 0))));
}

// Runs every 10 ms: a caption that does not change repaints nothing.
void TZEMStatusBar::UpdateKeyPanels()
{
    const KeyStates keys = ReadKeyStates();
    ShowKey(*capPanel_, keys.capsLock, "CAP");
    ShowKey(*numPanel_, keys.numLock, "NUM");
    ShowKey(*insertPanel_, keys.insert, "INS");
    ShowKey(*scrollPanel_, keys.scrollLock, "SCR");
}

QSize TZEMStatusBar::sizeHint() const { return {TPanel::sizeHint().width(), kStatusBarHeight}; }
