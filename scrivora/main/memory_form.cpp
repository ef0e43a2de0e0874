#include "memory_form.h"

#include "platform/classic_font.h"
#include "platform/free_resources.h"
#include "platform/gauge.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TMemoryFrm* MemoryFrm = nullptr;

namespace {

constexpr int kGaugeWidth = 53, kGaugeHeight = 55, kBorder = 3;

TGauge* NewGauge(QWidget* parent, int index, TColor color)
{
    auto* gauge = new TGauge(parent);
    gauge->setFont(DialogFont(-11, true));
    gauge->SetForeColor(color);
    gauge->setGeometry(kBorder + 1 + index * (kGaugeWidth + 3), kBorder + 1, kGaugeWidth, kGaugeHeight);
    return gauge;
}

void NewCaptionPanel(QWidget* parent, int index, const char* caption)
{
    auto* panel = new QLabel(QString::fromLatin1(caption), parent);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(4 + index * (kGaugeWidth + 5), kGaugeHeight + 2 * kBorder + 6, kGaugeWidth + 3, 20);
}

} // namespace

TMemoryFrm::TMemoryFrm()
{
    setWindowTitle(QStringLiteral("Memory Available"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFont(DialogFont(-11));
    setFixedSize(180, 91);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(2, 2, 176, kGaugeHeight + 2 * kBorder + 2);
    Gauge1 = NewGauge(Panel1, 0, clLime);
    Gauge2 = NewGauge(Panel1, 1, clYellow);
    Gauge3 = NewGauge(Panel1, 2, clAqua);
    NewCaptionPanel(this, 0, "System");
    NewCaptionPanel(this, 1, "GDI");
    NewCaptionPanel(this, 2, "User");

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMemoryFrm::Timer1Timer);
    Timer1->start();
}

void TMemoryFrm::Timer1Timer() { UpdateGauges(); }

void TMemoryFrm::UpdateGauges()
{
    Gauge1->SetProgress(GetFreeSystemResources(GFSR_SYSTEMRESOURCES));
    Gauge2->SetProgress(GetFreeSystemResources(GFSR_GDIRESOURCES));
    Gauge3->SetProgress(GetFreeSystemResources(GFSR_USERRESOURCES));
}
