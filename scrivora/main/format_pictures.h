#pragma once
// The button pictures of the Format dialog, drawn here.
#include <QPixmap>

// 24 by 24: the letters A, B and C in three colours.
QPixmap FontLettersPicture();
// 18 by 18: a door with an arrow pointing out of it.
QPixmap ExitDoorPicture();
// 13 by 13: one or two arrows pointing right (towards the chosen words) or left.
QPixmap MoveArrowsPicture(int arrows, bool pointsRight);
// 19 by 8: black rules on grey for the header rule styles 0 to 3.
QPixmap HeaderRulePicture(int style);
