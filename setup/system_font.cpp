#include "system_font.h"

// Liberation Sans in bold stands in for the system font: it keeps the captions within the
// places the windows give them, where the desktop's default sans is wider.
QFont SystemFont(int pixelHeight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}
