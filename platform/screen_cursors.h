#pragma once
// The screen's table of numbered cursors that a program registers for its own use, and
// cursor pictures kept among the program's resources.
#include <QCursor>
#include <QString>

// Registers a cursor under a number; a number registered again takes the new cursor.
void SetScreenCursor(int index, const QCursor& cursor);
// The cursor registered under the number, or the default arrow when none is.
QCursor ScreenCursor(int index);

// A cursor from an XPM picture among the resources; the hot spot is the one the picture's
// header gives (its fifth and sixth values), else the picture's centre. The default arrow
// when the picture is missing.
QCursor LoadCursorResource(const QString& path);
