/*
 * Answers real Qt message boxes from a timer and checks the returned button and the override
 * cursor. MessageBox blocks in its own event loop, so PressWhenShown must be called first; its
 * timer then fires inside that loop.
 */
#include "platform/hourglass_cursor.h"
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses the button of the first message box that comes up, noting the cursor it shows over.
void PressWhenShown(QMessageBox::StandardButton button, Qt::CursorShape& cursorSeen)
{
    // The timer has no parent and deletes itself after the press. The caller's cursorSeen is held
    // by reference and must live until then.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, button, &cursorSeen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            // The cursor is read before the click, because the click closes the box.
            cursorSeen = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                          : Qt::ArrowCursor;
            box->button(button)->click();
            poll->deleteLater();
            return;
        }
    });
    poll->start(10);
}

TEST(MessageBox, real_box_shows_the_arrow_over_the_hourglass_and_gives_it_back)
{
    HourglassCursor busy;
    // Starting from the wait cursor makes the arrow check fail if no box was seen.
    Qt::CursorShape cursorSeen = Qt::WaitCursor;
    PressWhenShown(QMessageBox::No, cursorSeen);
    EXPECT_EQ(MessageBox("Replace it?", "Scrivora", MB_YESNO), IDNO);
    EXPECT_EQ(cursorSeen, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(MessageBox, real_box_without_a_busy_command_leaves_the_cursor_alone)
{
    Qt::CursorShape cursorSeen = Qt::WaitCursor;
    PressWhenShown(QMessageBox::Ok, cursorSeen);
    EXPECT_EQ(MessageBox("Done.", "Scrivora"), IDOK);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
