#include "copy_form.h"

#include "platform/classic_font.h"
#include "platform/explorer_button.h"
#include "platform/pascal_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

TfrmCopy* frmCopy = nullptr;

namespace {

TExplorerButton* CreateButton(QWidget* parent, const char* caption, const char* hint)
{
    auto* button = new TExplorerButton(parent);
    button->SetCaption(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(hint));
    return button;
}

}  // namespace

TfrmCopy::TfrmCopy()
{
    setWindowTitle(QStringLiteral("Copy to clipboard"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(480, 360);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CopyBtn = CreateButton(Panel1, "C&opy", "Copy selected text to the Windows clipboard");
    SpeedButton11 = CreateButton(Panel1, "&Select", "Select all text to copy");
    ExplorerButton3 = CreateButton(Panel1, "&Close", "");
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(4, 2, 4, 2);
    for (TExplorerButton* button : {CopyBtn, SpeedButton11, ExplorerButton3}) buttons->addWidget(button);
    buttons->addStretch();

    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setFont(DialogFont(-11, true));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVisible(false);
    auto* memoLayout = new QVBoxLayout(Panel2);
    memoLayout->setContentsMargins(3, 3, 3, 3);
    memoLayout->addWidget(Memo1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2, 1);

    connect(CopyBtn, &QAbstractButton::clicked, this, &TfrmCopy::CopyBtnClick);
    connect(SpeedButton11, &QAbstractButton::clicked, this, &TfrmCopy::SpeedButton11Click);
    connect(ExplorerButton3, &QAbstractButton::clicked, this, &TfrmCopy::ExplorerButton3Click);
}

bool TfrmCopy::LoadLines(const TStringList& lines)
{
    Memo1->clear();
    std::size_t size = 0;
    for (std::size_t i = 0; i < lines.Count(); ++i) size += lines[i].size() + 2;
    if (size > static_cast<std::size_t>(kCopyMemoCapacity)) return false;
    QStringList text;
    for (std::size_t i = 0; i < lines.Count(); ++i) text << TextToQt(lines[i]);
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
    return true;
}

void TfrmCopy::showEvent(QShowEvent* event)
{
    // Opens in the middle of the screen each time.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmCopy::FormActivate() { Memo1->setVisible(true); }

void TfrmCopy::FormClose() { Memo1->clear(); }

void TfrmCopy::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmCopy::SpeedButton11Click() { Memo1->selectAll(); }

void TfrmCopy::CopyBtnClick()
{
    // The text box separates lines by paragraph marks; the clipboard holds plain text with
    // the system's line ends.
    QString selection = Memo1->textCursor().selectedText();
    if (!selection.isEmpty()) {
        selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        selection.replace(QChar::LineSeparator, QLatin1Char('\n'));
        QGuiApplication::clipboard()->setText(selection);
    }
    close();
}

void TfrmCopy::ExplorerButton3Click() { close(); }
