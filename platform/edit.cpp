#include "edit.h"

#include <QPalette>

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    Font.SetHeight(-11);
    Font.OnChange = [this] { ApplyFont(); };
    ApplyFont();
}

void TEdit::ApplyFont()
{
    setFont(Font.ToQFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ToQColor(Font.Color()));
    setPalette(colours);
}
