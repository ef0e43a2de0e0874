/*
 * Converts between TColor and QColor; a negative TColor is looked up by its low byte in the
 * palette as it is at the call, so clWindow (0x80000005) gives index 5, the Base colour.
 */
#include "color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemQColor(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);
    case 8: return palette.color(QPalette::Text);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 16: return palette.color(QPalette::Dark);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    // Index 15, clBtnFace, is answered here, as is any index not listed.
    default: return palette.color(QPalette::Button);
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (color < 0) return SystemQColor(color & 0xFF);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color)
{
    // Alpha is dropped and the result is never negative, so a system colour comes back as plain
    // RGB.
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}
