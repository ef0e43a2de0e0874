/*
 * Shows a caption on white in the panel's own Font, copying font and text colour to the label at
 * each change that Font reports.
 */
#include "sample_panel.h"

#include <QFont>
#include <QPalette>

TSamplePanel::TSamplePanel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    Font.OnChange = [this] { ShowFont(); };
    // Applies the initial font, for which no OnChange call has come.
    ShowFont();
}

void TSamplePanel::ShowFont()
{
    setFont(Font.ToQFont());
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(Font.Color()));
    setPalette(colors);
}
