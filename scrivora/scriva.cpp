/*
 * Starts the program, creates its forms, runs the message loop and frees the forms while the
 * application object still exists.
 */
#include "platform/application.h"
#include "platform/font_substitutes.h"
#include "platform/help_window.h"
#include "scrivora/main/start_up.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    InstallFontSubstitutes();
    TApplication::setApplicationName("Scrivora");
    SetApplicationHelpFile("SCRIVA.HLP");
    CreateForms();
    const int exitCode = RunMessageLoop();
    FreeForms();
    return exitCode;
}
