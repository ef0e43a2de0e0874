/*
 * Builds a small fixed-size window that stays on top and shows three percentages of free resources
 * as pie gauges. The constructor lays out the gauges and captions and starts a timer, whose ticks
 * make UpdateGauges query the system and set the gauges. The widgets and the timer have Qt
 * parents, which delete them with the window.
 */
#include "memory_form.h"

#include "platform/classic_font.h"
#include "platform/free_resources.h"
#include "platform/gauge.h"
#include "scrivora/controls/panel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TMemoryFrm* MemoryFrm = nullptr;

namespace {

constexpr int kGaugeWidth = 53, kGaugeHeight = 55, kBorder = 3;
// 3 + 2 = 5: one pixel for each bevel.
constexpr int kFrame = kBorder + 2;  // the border inside a raised and a lowered bevel

TGauge* NewGauge(QWidget* parent, int index, TColor color)
{
    auto* gauge = new TGauge(gkPie, parent);
    gauge->setFont(DialogFont(-11, true));
    gauge->SetForeColor(color);
    // Places the gauges at columns 5, 61 and 117, with 3 pixels between them.
    gauge->setGeometry(kFrame + index * (kGaugeWidth + 3), kFrame, kGaugeWidth, kGaugeHeight);
    return gauge;
}

void NewCaptionPanel(QWidget* parent, int index, const char* caption)
{
    auto* panel = new TPanel(parent);
    panel->SetCaption(caption);
    // The captions start at columns 4, 62 and 120 and at row 55 + 6 + 10 = 71; with 20 rows they
    // end at the window's height of 91.
    panel->setGeometry(4 + index * (kGaugeWidth + 5), kGaugeHeight + 2 * kBorder + 10, kGaugeWidth + 3, 20);
}

} // namespace

TMemoryFrm::TMemoryFrm()
{
    setWindowTitle(QStringLiteral("Memory Available"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFont(DialogFont(-11));
    setFixedSize(180, 91);
    // Centring uses rect(), so it must follow setFixedSize. With no screen the position is left to
    // the window system.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Panel1 = new TPanel(this);
    Panel1->SetBevelInner(bvLowered);
    Panel1->SetBorderWidth(kBorder);
    Panel1->setGeometry(2, 2, 176, kGaugeHeight + 2 * kFrame);
    Gauge1 = NewGauge(Panel1, 0, clLime);
    Gauge2 = NewGauge(Panel1, 1, clYellow);
    Gauge3 = NewGauge(Panel1, 2, clAqua);
    NewCaptionPanel(this, 0, "System");
    NewCaptionPanel(this, 1, "GDI");
    NewCaptionPanel(this, 2, "User");

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMemoryFrm::Timer1Timer);
    // The first tick comes after one second; a caller that wants current values sooner can call
    // UpdateGauges itself.
    Timer1->start();
}

void TMemoryFrm::Timer1Timer() { UpdateGauges(); }

void TMemoryFrm::UpdateGauges()
{
    Gauge1->SetProgress(GetFreeSystemResources(GFSR_SYSTEMRESOURCES));
    Gauge2->SetProgress(GetFreeSystemResources(GFSR_GDIRESOURCES));
    Gauge3->SetProgress(GetFreeSystemResources(GFSR_USERRESOURCES));
}
