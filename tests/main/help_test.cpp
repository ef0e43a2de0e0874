/*
 * Opens the help window from the menu, with F1 and directly by context number, and checks the page
 * it shows, its use beside a modal dialog, and the messages for a missing file or topic. The
 * window is one shared object behind THelpWindow::Instance(), so tests that open it close it
 * again.
 */
#include "main_window_fixture.h"

#include "platform/help_window.h"

#include <QDialog>
#include <QEvent>
#include <QShortcut>
#include <QTextBrowser>

namespace {

// Whether a window is blocked by a modal dialog, as the application tells it.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget* window) { window->installEventFilter(this); }
    bool blocked = false;

protected:
    // Qt tells a window by these two events when a modal dialog blocks or frees it. Returning
    // false lets the event go on to the window, so watching changes nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked) blocked = true;
        if (event->type() == QEvent::WindowUnblocked) blocked = false;
        return false;
    }
};

TEST_F(MainWindowTest, help_menu_opens_contents_and_index_of_the_program_help)
{
    Start();
    DocForm->TableofContents1->trigger();
    EXPECT_EQ(ApplicationHelpFile(), "scriva.hlp");
    EXPECT_EQ(THelpWindow::Instance()->CurrentContext(), 1000);
    EXPECT_TRUE(THelpWindow::Instance()->isVisible());
    EXPECT_EQ(THelpWindow::Instance()->Browser()->documentTitle(), "Scrivora Help Contents");
    DocForm->Index1->trigger();
    EXPECT_EQ(THelpWindow::Instance()->CurrentContext(), 1003);
    EXPECT_EQ(THelpWindow::Instance()->Browser()->documentTitle(), "Scrivora Help Index");
    EXPECT_TRUE(messages.Shown().empty());
    THelpWindow::Instance()->close();
}

TEST_F(MainWindowTest, f1_in_the_main_window_opens_the_contents_of_the_application_help)
{
    SetApplicationHelpFile("SCRIVA.HLP");
    Start();
    QShortcut* f1 = nullptr;
    for (QShortcut* shortcut : DocForm->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) f1 = shortcut;
    ASSERT_NE(f1, nullptr);
    // Emitting the signal stands in for the key press, which would need an active window with the
    // focus.
    emit f1->activated();
    EXPECT_EQ(THelpWindow::Instance()->CurrentHelpFile(), "SCRIVA.HLP");
    EXPECT_EQ(THelpWindow::Instance()->CurrentContext(), 1000);
    THelpWindow::Instance()->close();
}

TEST(HelpContexts, every_context_the_program_calls_has_a_page)
{
    AnsweringMessageBox messages;
    // An empty message list afterwards shows that no context fell back on an error message.
    for (const int context : {1000, 1002, 1003, 1006}) {
        EXPECT_TRUE(THelpWindow::Instance()->ShowContext("SCRIVA.HLP", context)) << context;
        EXPECT_FALSE(THelpWindow::Instance()->Browser()->toPlainText().isEmpty()) << context;
    }
    EXPECT_TRUE(messages.Shown().empty());
    THelpWindow::Instance()->close();
}

TEST(HelpContexts, help_asked_for_in_a_modal_dialog_can_be_used_while_the_dialog_is_open)
{
    for (const bool openBefore : {false, true}) {
        if (openBefore) THelpWindow::Instance()->ShowContext("SCRIVA.HLP", 1000);
        // Watches before the dialog opens, so the block that its showing may cause is seen;
        // ShowContext must have lifted it by the check below.
        BlockWatch watch(THelpWindow::Instance());
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        ASSERT_TRUE(THelpWindow::Instance()->ShowContext("SCRIVA.HLP", 1006));
        EXPECT_FALSE(watch.blocked) << "help open before the dialog: " << openBefore;
        EXPECT_TRUE(THelpWindow::Instance()->isVisible());
        dialog.close();
        THelpWindow::Instance()->close();
    }
}

TEST(HelpContexts, missing_help_file_or_topic_is_reported_by_the_help_window)
{
    AnsweringMessageBox messages;
    EXPECT_FALSE(THelpWindow::Instance()->ShowContext("C:\\HELP\\MISSING.HLP", 1000));
    EXPECT_FALSE(THelpWindow::Instance()->ShowContext("scriva.hlp", 4711));
    ASSERT_EQ(messages.Shown().size(), 2u);
    // The message names the file without its directory. The second one gives the name in capitals
    // though it was asked for in small letters.
    EXPECT_EQ(messages.Shown()[0].text, "Cannot find the help file MISSING.HLP.");
    EXPECT_EQ(messages.Shown()[1].text, "The help file SCRIVA.HLP has no topic for context 4711.");
}

} // namespace
