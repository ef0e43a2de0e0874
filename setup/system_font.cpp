#include "system_font.h"

#include "platform/classic_font.h"

// Liberation Sans in bold stands in for the system font: it keeps the captions within the
// places the windows give them, where the desktop's default sans is wider.
QFont SystemFont(int pixelHeight)
{
    QFont font = ClassicFont(QStringLiteral("Liberation Sans"), -pixelHeight, true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
