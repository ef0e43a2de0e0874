#include "application.h"

#include "message_box.h"
#include "pascal_text.h"

#include <exception>

namespace {

void ShowError(const std::string& message)
{
    MessageBox(message, TextFromQt(QCoreApplication::applicationName()), MB_OK | MB_ICONSTOP);
}

} // namespace

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Unknown error");
    }
    return false;
}
