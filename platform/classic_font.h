#pragma once
// Fonts given as the class library gives them: a family name and a height in pixels, negative
// for the height of the characters, positive for the height of the character cell.
#include <QFont>

QFont ClassicFont(const QString& family, int height, bool bold = false);
// MS Sans Serif, the face of the dialogs, in the given height.
QFont DialogFont(int height = -11, bool bold = false);
