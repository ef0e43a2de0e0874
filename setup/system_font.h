#pragma once
// The font "System" that the installer's windows use.
#include <QFont>

// The bold proportional system font at a character height of pixelHeight pixels.
QFont SystemFont(int pixelHeight = 13);
