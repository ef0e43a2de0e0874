/*
 * Passes each event on to Qt and turns an exception from its handling into a message and a false
 * result.
 */
#include "application.h"

#include "application_errors.h"

#include <stdexcept>

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}
