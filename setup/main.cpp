// The installer: reads the description on the setup medium (the directory current when it
// starts) and asks for the destination directory.
#include "dir_select.h"
#include "platform/message_box.h"
#include "platform/pascal_text.h"
#include "progress_form.h"
#include "setup_list_reader.h"
#include "setup_lists.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <exception>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX Setup Program"));
    const std::string medium = QDir::currentPath().toStdString();
    SetupState state;

    QWidget frmMain;
    frmMain.setWindowTitle(QApplication::applicationName());
    TfrmDirSelect frmDirSelect(medium);
    TfrmProgress frmProgress(state);
    QObject::connect(&frmDirSelect, &TfrmDirSelect::cancelPressed, &frmMain, &QWidget::close);

    QTimer::singleShot(0, &frmMain, [&] {
        try {
            if (!load_setup_list(medium, state))
                MessageBox("Error initializing Setup. Click CANCEL to quit setup, and check SETUP.LST file for "
                           "errors.",
                           "Warning", MB_OK | MB_ICONEXCLAMATION);
            else
                frmDirSelect.exec();
        } catch (const std::exception& error) {
            MessageBox(error.what(), TextFromQt(QApplication::applicationName()), MB_OK | MB_ICONHAND);
        }
        frmMain.close();
    });
    frmMain.showMaximized();
    return application.exec();
}
