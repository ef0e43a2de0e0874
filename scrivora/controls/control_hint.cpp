/*
 * Keeps the shortened hint even while it is hidden, and rewrites the control's tool tip whenever
 * text or visibility is set.
 */
#include "scrivora/controls/control_hint.h"

#include "platform/pascal_text.h"

#include <QWidget>

void TControlHint::SetHint(QWidget& control, std::string_view hint)
{
    hint_ = CutText(hint);
    Apply(control);
}

void TControlHint::SetShowHint(QWidget& control, bool show)
{
    show_ = show;
    Apply(control);
}

void TControlHint::Apply(QWidget& control) const
{
    control.setToolTip(show_ ? TextToQt(hint_) : QString());
}
