/*
 * Pushes and pops cursors on Qt's override stack, so these objects must end in reverse order of
 * creation; busy_ remembers whether an arrow was pushed.
 */
#include "hourglass_cursor.h"

#include <QCursor>
#include <QGuiApplication>

HourglassCursor::HourglassCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
HourglassCursor::~HourglassCursor() { QGuiApplication::restoreOverrideCursor(); }

ArrowWhileWaiting::ArrowWhileWaiting() : busy_(QGuiApplication::overrideCursor() != nullptr)
{
    if (busy_) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ArrowWhileWaiting::~ArrowWhileWaiting()
{
    if (busy_) QGuiApplication::restoreOverrideCursor();
}
