/*
 * Builds the progress window at fixed pixel positions and leaves its labels and gauge public, so
 * that other code can update them directly. The one thing it writes to the shared SetupState is
 * cancel_install. Its show and close handlers both use spontaneous() to tell events of the window
 * system from calls made by the program.
 */
#include "progress_form.h"

#include "form_placement.h"
#include "platform/gauge.h"
#include "platform/message_box.h"
#include "setup_lists.h"
#include "system_font.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A panel with a lowered outer bevel one pixel wide and no caption.
QFrame* LoweredPanel(QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

} // namespace

// The hints ask for a title bar without a close button. state is kept by reference and must
// outlive the window.
TfrmProgress::TfrmProgress(SetupState& state, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state)
{
    setWindowTitle(QStringLiteral("Install Progress"));
    setFont(SystemFont(13));
    setFixedSize(362, 110);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 4, 345, 97);

    Label1 = new QLabel(QStringLiteral("Action"), GroupBox1);
    Label1->setGeometry(12, 24, 39, 16);
    Panel1 = LoweredPanel(GroupBox1, {116, 20, 217, 25});
    labAction = new QLabel(Panel1);
    labAction->setGeometry(5, 4, 190, 16);

    Label4 = new QLabel(QStringLiteral("Total Progress"), GroupBox1);
    Label4->setGeometry(12, 60, 95, 16);
    Panel2 = LoweredPanel(GroupBox1, {116, 56, 217, 25});
    TotalGauge = new TGauge(gkHorizontalBar, Panel2);
    // LoweredPanel has set the bevel by now, so contentsRect() leaves it uncovered: 217 by 25 less
    // one pixel a side gives 215 by 23.
    TotalGauge->setGeometry(Panel2->contentsRect());
    TotalGauge->SetForeColor(clBlue);
    TotalGauge->SetBackColor(clBtnFace);

    QIcon glyph(QStringLiteral(":/setup/abandon.xpm"));
    glyph.addFile(QStringLiteral(":/setup/abandon_disabled.xpm"), {}, QIcon::Disabled);
    BitBtn1 = new QPushButton(glyph, QStringLiteral("&Cancel Install"), this);
    BitBtn1->setGeometry(170, 28, 133, 33);
    BitBtn1->setVisible(false);
    BitBtn1->setEnabled(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmProgress::BitBtn1Click);
}

void TfrmProgress::BitBtn1Click()
{
    // Yes only raises the flag; the window stays open and no step is stopped from here.
    if (MessageBox("Are you sure you want to abandon the install?", "Confirm", MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
        state_.cancel_install = true;
}

void TfrmProgress::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A restore after minimising is spontaneous and must not move the window back to the centre.
    if (!event->spontaneous()) CenterOnScreen(*this);
}

// Only the installer closes the window; a close asked for by the user is refused.
void TfrmProgress::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
