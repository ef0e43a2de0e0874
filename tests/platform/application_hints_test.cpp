/*
 * Sends one tooltip event to a counting widget with the application's hints off, then on, and
 * checks that only the second arrives.
 */
#include "platform/application_hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class HintCounter : public QWidget {
public:
    int toolTips = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) ++toolTips;
        return QWidget::event(event);
    }
};

TEST(ApplicationHints, hints_switched_off_reach_no_control_until_switched_on)
{
    HintCounter widget;
    widget.setToolTip("hint");
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    SetApplicationShowHint(false);
    // sendEvent delivers before it returns, so the count can be read straight away without an
    // event loop.
    QApplication::sendEvent(&widget, &help);
    EXPECT_EQ(widget.toolTips, 0);
    SetApplicationShowHint(true);
    QApplication::sendEvent(&widget, &help);
    EXPECT_EQ(widget.toolTips, 1);
}

} // namespace
