#pragma once
// The installer's background: 256 bands from pure blue at the top down to black, each band
// the window's height divided by 255 (rounded down), and black below the last band.
class QPainter;

void PaintSetupBackground(QPainter& painter, int width, int height);
