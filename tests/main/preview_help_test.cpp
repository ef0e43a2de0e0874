// F1 in the preview window opens its topic of the program's help.
#include "preview/preview_form.h"

#include "platform/help_window.h"
#include "support/answering_message_box.h"

#include <QShortcut>
#include <gtest/gtest.h>

namespace {

TEST(PreviewHelp, f1_in_the_preview_window_opens_help_context_1002)
{
    AnsweringMessageBox messages;
    SetApplicationHelpFile("SCRIVA.HLP");
    TPreviewForm form;
    // The shortcut is found by its key among the form's children; a null left here means no F1
    // shortcut exists, and the test stops before using it.
    QShortcut* f1 = nullptr;
    for (QShortcut* shortcut : form.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) f1 = shortcut;
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->context(), Qt::WindowShortcut);
    // The form is never shown, so the signal is emitted directly instead of a key being pressed.
    emit f1->activated();
    EXPECT_EQ(THelpWindow::Instance()->CurrentContext(), 1002);
    EXPECT_TRUE(messages.Shown().empty());
    THelpWindow::Instance()->close();
}

} // namespace
