/*
 * Adds one process-wide family substitution to Qt's font table.
 */
#include "font_substitutes.h"

#include <QFont>

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
