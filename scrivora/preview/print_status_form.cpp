/*
 * Shows the progress of a print run and passes a cancel request on to the run. Cancel, Escape and
 * a close from the window system all end in CancelBtnClick, which raises the cancelled flag on the
 * preview host and hides the window. The first showing clears that flag and fills in placeholder
 * texts, so the real title and page number have to be set after the window is shown.
 */
#include "print_status_form.h"

#include "preview_host.h"

#include "platform/pascal_text.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

QFont DialogFont(bool bold)
{
    // A size in pixels, not points, keeps the text fitting the fixed label rectangles whatever the
    // screen's resolution.
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QRect& place, const char* text, Qt::Alignment alignment, bool bold)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(DialogFont(bold));
    return label;
}

} // namespace

TPrintStatusForm::TPrintStatusForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Status"));
    // With CustomizeWindowHint only the hints named here apply, so the title bar carries no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(335, 99);
    setFont(DialogFont(true));
    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 8, 319, 49);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label1 = MakeLabel(this, QRect(11, 16, 60, 13), "Print Job:", Qt::AlignRight, true);
    Label2 = MakeLabel(this, QRect(11, 34, 60, 13), "Page:", Qt::AlignRight, true);
    TitleLabel = MakeLabel(this, QRect(76, 16, 245, 15), "", Qt::AlignLeft, false);
    TitleLabel->setWordWrap(true);
    PageNumLabel = MakeLabel(this, QRect(76, 34, 207, 13), "", Qt::AlignLeft, false);
    CancelBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(132, 66, 77, 27);
    CancelBtn->setFont(QFont("Arial"));
    CancelBtn->setDefault(true);
    CancelBtn->setFocus();
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TPrintStatusForm::SetStatusTitle(const std::string& text)
{
    TitleLabel->setText(TextToQt(text));
    // setText only schedules a paint; repaint draws at once, since a busy run may not return to
    // the event loop for a while.
    TitleLabel->repaint();
}

void TPrintStatusForm::SetStatusPage(std::int16_t page)
{
    PageNumLabel->setText(QString::number(page));
    PageNumLabel->repaint();
}

void TPrintStatusForm::FormShow()
{
    // Clears what a cancelled earlier run left on the host; otherwise this run would start out as
    // cancelled.
    PreviewHost().SetPreviewPrintCancelled(false);
    PageNumLabel->setText(QStringLiteral("Initializing..."));
    TitleLabel->setText(QStringLiteral("(No Title)"));
}

void TPrintStatusForm::CancelBtnClick()
{
    // Set before anything else so that a close arriving later does not cancel a second time.
    Cancelled = true;
    SetStatusTitle("Cancelling...");
    PreviewHost().SetPreviewPrintCancelled(true);
    hide();
}

// The window lives for one run: its show steps run when the run shows it, not again when the
// window system shows it once more (restored after being minimised).
void TPrintStatusForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    FormShow();
}

void TPrintStatusForm::closeEvent(QCloseEvent* event)
{
    // Only a close from the window system counts as Cancel. A close() called by the program is not
    // spontaneous, so ending a finished run this way does not mark it as cancelled.
    if (event->spontaneous() && !Cancelled) CancelBtnClick();
    event->accept();
}
