#include "main_form.h"

#include "dir_select.h"
#include "install_steps.h"
#include "platform/message_box.h"
#include "platform/pascal_text.h"
#include "progress_form.h"
#include "progress_window_display.h"
#include "run_install.h"
#include "setup_background.h"
#include "setup_list_reader.h"
#include "system_font.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

namespace {

constexpr int kTitleHeight = 97;
constexpr int kTitleOffset = 4;  // of the title from the corner, and of its shadow from the title
constexpr int kFooterHeight = 14;

QLabel* TitleLabel(QWidget* parent, Qt::GlobalColor color)
{
    auto* label = new QLabel(parent);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(40);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLabel* FooterLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("QX Setup Program installs the application of this setup disk"), parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setItalic(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

TfrmMain::TfrmMain(std::string mediumDir) : mediumDir_(std::move(mediumDir))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QCoreApplication::applicationName());
    setFont(SystemFont(13));
    DDEClientConv.DdeService = "PROGMAN";
    DDEClientConv.DdeTopic = "PROGMAN";
    labShadow = TitleLabel(this, Qt::black);
    labDesc = TitleLabel(this, Qt::white);  // made after the shadow, so drawn over it
    Label1 = FooterLabel(this);
}

void TfrmMain::UseDialogs(TfrmDirSelect& frmDirSelect, TfrmProgress& frmProgress)
{
    frmDirSelect_ = &frmDirSelect;
    frmProgress_ = &frmProgress;
}

void TfrmMain::fill_mainform()
{
    QPainter painter(this);
    PaintSetupBackground(painter, width(), height());
}

void TfrmMain::paintEvent(QPaintEvent*) { fill_mainform(); }

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the program's own show, not the window system's re-show after a minimise.
    if (!event->spontaneous()) FormShow();
}

void TfrmMain::FormShow()
{
    show_app_title();
    QCoreApplication::postEvent(this, new QEvent(WM_BEGIN_SETUP));
}

void TfrmMain::show_app_title()
{
    app_name = CutText(read_setup_value(mediumDir_, "Options", "Appname", "Unknown Application"));
    const QString title = TextToQt(app_name + " Setup");
    labDesc->setText(title);
    labShadow->setText(title);
    PlaceLabels();
}

void TfrmMain::PlaceLabels()
{
    labDesc->setGeometry(kTitleOffset, kTitleOffset, width(), kTitleHeight);
    labShadow->setGeometry(2 * kTitleOffset, 2 * kTitleOffset, width(), kTitleHeight);
    Label1->setGeometry(0, height() - kFooterHeight, width(), kFooterHeight);
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLabels();
}

bool TfrmMain::event(QEvent* event)
{
    if (event->type() != WM_BEGIN_SETUP) return QWidget::event(event);
    start_setup();
    return true;
}

void TfrmMain::RunSetup()
{
    if (!load_setup_list(mediumDir_, state)) {
        MessageBox("Error initializing Setup. Click CANCEL to quit setup, and check SETUP.LST file for errors.",
                   "Warning", MB_CANCELONLY | MB_ICONEXCLAMATION);
        return;
    }
    if (!frmDirSelect_ || !frmProgress_ || frmDirSelect_->exec() != QDialog::Accepted) return;
    ProgressWindowDisplay progress(*frmProgress_);
    InstallSteps steps(state, {mediumDir_, frmDirSelect_->DestinationPath(), app_name}, progress, DDEClientConv);
    steps.repaint_main = [this] { QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest); };
    run_install(steps, progress);
}

// Program Manager has no window on this system, so there is nothing to minimise before the
// installation or to restore after it. An error raised on the way abandons the rest and is
// shown as the application shows any error; every way out closes the window.
void TfrmMain::start_setup()
{
    try {
        RunSetup();
    } catch (const std::exception& error) {
        MessageBox(error.what(), TextFromQt(QCoreApplication::applicationName()), MB_OK | MB_ICONSTOP);
    }
    close();
}
