#include "classic_font.h"

#include <QFontMetrics>

QFont ClassicFont(const QString& family, int height, bool bold)
{
    QFont font(family);
    font.setBold(bold);
    if (height < 0) {
        font.setPixelSize(-height);
        return font;
    }
    // A cell height includes the internal leading: shrink until the line fits.
    int size = qMax(1, height);
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--size);
    return font;
}

QFont DialogFont(int height, bool bold) { return ClassicFont(QStringLiteral("MS Sans Serif"), height, bold); }
