/*
 * Shows an exception's what() text, either directly or for a command run under a catch.
 */
#include "application_errors.h"

#include "message_box.h"
#include "pascal_text.h"

#include <QCoreApplication>

void ShowException(const std::exception& error)
{
    MessageBox(error.what(), TextFromQt(QCoreApplication::applicationName()), MB_OK | MB_ICONSTOP);
}

bool CallShowingExceptions(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        // Only what derives from std::exception stops here; anything else thrown goes on to the
        // caller.
        ShowException(error);
    }
    return false;
}
