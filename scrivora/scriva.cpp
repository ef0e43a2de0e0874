#include "platform/application.h"
#include "platform/help_window.h"
#include "scrivora/main/doc_form.h"
#include "scrivora/main/start_up.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TApplication::setApplicationName("Scrivora");
    SetApplicationHelpFile("SCRIVA.HLP");
    CreateForms();
    // The program ends when the main window closes, whatever other windows are open.
    TApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(DocForm, &TDocForm::Closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    DocForm->show();
    const int exitCode = TApplication::exec();
    FreeForms();
    return exitCode;
}
