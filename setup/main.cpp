// The installer: installs the application that the description on the setup medium (the
// directory current when it starts) names, from its full-screen main window.
#include "dir_select.h"
#include "main_form.h"
#include "medium_directory.h"
#include "platform/application.h"
#include "progress_form.h"

#include <QScreen>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX Setup Program"));
    const std::string medium = TakeSetupMedium();

    TfrmMain frmMain(medium);
    // Kept above the full-screen window by being its transient windows.
    TfrmDirSelect frmDirSelect(medium, &frmMain);
    TfrmProgress frmProgress(frmMain.state, &frmMain);
    frmMain.UseDialogs(frmDirSelect, frmProgress);
    QObject::connect(&frmDirSelect, &TfrmDirSelect::cancelPressed, &frmMain, &QWidget::close);

    // Covers the screen also where no window manager carries out the full-screen request.
    frmMain.setGeometry(frmMain.screen()->geometry());
    frmMain.showFullScreen();
    return application.exec();
}
