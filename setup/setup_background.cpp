/*
 * Fills solid bands downwards, then blackens the rows that integer division leaves over.
 */
#include "setup_background.h"

#include <QColor>
#include <QPainter>

void PaintSetupBackground(QPainter& painter, int width, int height)
{
    // Below 255 this is 0, and the whole area turns black.
    const int bandHeight = height / 255;
    for (int band = 0; band < 256 && bandHeight > 0; ++band)
        painter.fillRect(0, band * bandHeight, width, bandHeight, QColor(0, 0, 255 - band));
    // Height 600 gives bands of 2 rows, so the gradient ends at 512 and 88 rows remain.
    const int gradientEnd = 256 * bandHeight;
    if (gradientEnd < height) painter.fillRect(0, gradientEnd, width, height - gradientEnd, Qt::black);
}
