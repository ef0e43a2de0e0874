#include "application.h"

#include "application_errors.h"
#include "message_box.h"
#include "pascal_text.h"

#include <exception>

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        MessageBox("Unknown error", TextFromQt(QCoreApplication::applicationName()), MB_OK | MB_ICONSTOP);
    }
    return false;
}
