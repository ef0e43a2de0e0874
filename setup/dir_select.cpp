#include "dir_select.h"

#include "form_placement.h"
#include "make_directory.h"
#include "platform/message_box.h"
#include "platform/pascal_text.h"
#include "setup_list_reader.h"
#include "system_font.h"

#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace {

constexpr int kMaxDestinationLength = 128;

// The destination is a Linux path: a "\" typed or written in DefaultDir separates directories.
std::string ToLinuxPath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

QIcon Glyph(const char* normal, const char* disabled)
{
    QIcon icon(QString::fromLatin1(normal));
    if (disabled) icon.addFile(QString::fromLatin1(disabled), {}, QIcon::Disabled);
    return icon;
}

} // namespace

TfrmDirSelect::TfrmDirSelect(std::string mediumDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mediumDir_(std::move(mediumDir))
{
    setWindowTitle(QStringLiteral("Select Directories"));
    setFont(SystemFont(13));
    setFixedSize(370, 129);

    Label1 = new QLabel(QStringLiteral("Choose the destination drive / directory:"), this);
    Label1->setGeometry(56, 8, 259, 16);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 28, 353, 49);
    edtDestDir = new QLineEdit(GroupBox1);
    edtDestDir->setGeometry(8, 16, 337, 24);
    edtDestDir->setMaxLength(kMaxDestinationLength);
    edtDestDir->installEventFilter(this);

    btnOK = new QPushButton(Glyph(":/setup/ok.xpm", ":/setup/ok_disabled.xpm"), QStringLiteral("&OK"), this);
    btnOK->setGeometry(86, 88, 89, 33);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDirSelect::btnOKClick);

    btnCancel = new QPushButton(Glyph(":/setup/cancel.xpm", nullptr), QStringLiteral("&Cancel"), this);
    btnCancel->setGeometry(194, 88, 89, 33);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmDirSelect::reject);

    setTabOrder(edtDestDir, btnOK);
    setTabOrder(btnOK, btnCancel);
    edtDestDir->setFocus();
}

std::string TfrmDirSelect::DestinationText() const { return TextFromQt(edtDestDir->text()); }

// A relative destination lies in the medium's directory, the one current when setup started;
// the steps get the full path, so that menu launchers and INI entries name the files wherever
// they are used from.
std::string TfrmDirSelect::DestinationPath() const
{
    const std::string path = ToLinuxPath(PathFromQt(edtDestDir->text()));
    return path.empty() || path.front() == '/' ? path : mediumDir_ + "/" + path;
}

void TfrmDirSelect::reject()
{
    emit cancelPressed();
    QDialog::reject();
}

void TfrmDirSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    CenterOnScreen(*this);
    FormShow();
}

// DefaultDir is shown as written; letters keep their case, since on Linux a capitalised
// path names another directory.
void TfrmDirSelect::FormShow()
{
    edtDestDir->setText(TextToQt(read_setup_value(mediumDir_, "Options", "DefaultDir", "")));
    edtDestDir->setFocus();
}

// A typed space never reaches the text.
bool TfrmDirSelect::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtDestDir && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" "))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TfrmDirSelect::KeepOpen() { edtDestDir->setFocus(); }

void TfrmDirSelect::btnOKClick()
{
    if (edtDestDir->text().isEmpty()) {
        MessageBox("You must enter a valid drive / directory!", "Information", MB_OK | MB_ICONINFORMATION);
        KeepOpen();
        return;
    }
    const std::int16_t code = MakeDirectory(DestinationPath());
    if (code == kDosSuccess) {
        accept();
    } else if (code == kDosDirectoryExists) {
        if (MessageBox("That directory already exists. Do you want to use it?", "Confirm",
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            accept();
        else
            KeepOpen();
    } else {
        MessageBox("Error (" + IntToStr(code) + ") creating directory :" + DestinationText(), "Warning",
                   MB_OK | MB_ICONEXCLAMATION);
        KeepOpen();
    }
}
