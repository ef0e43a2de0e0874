/*
 * Tests the copy window by itself: lines are loaded into the text box Memo1, the window runs
 * modally, and its buttons are clicked from inside that modal loop. LoadLines comes before the
 * window is shown and refuses text beyond the capacity. The outcome is read after the window has
 * closed, from the clipboard and the text box.
 */
#include "scrivora/main/copy_form.h"

#include "platform/explorer_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

TStringList ListOf(std::initializer_list<std::string> lines)
{
    TStringList list;
    for (const std::string& line : lines) list.Add(line);
    return list;
}

// Shows the window modally and runs `act` on it once it is up.
void WhileShown(TfrmCopy& form, std::function<void()> act)
{
    // Queued first, because ShowModal blocks until the window closes; the timer fires once the
    // modal loop handles events. The captured references stay valid, as this function is still
    // waiting in ShowModal.
    QTimer::singleShot(0, &form, [&form, act] {
        act();
        // Ends the modal loop when `act` left the window open; otherwise ShowModal would not
        // return.
        if (form.isVisible()) form.close();
    });
    form.ShowModal();
}

TEST(CopyForm, capacity_counts_a_line_end_after_every_line)
{
    TfrmCopy form;
    // A line end counts as two characters: two lines of capacity / 2 - 2 with their two ends fill
    // an even capacity exactly, and one more "x" is refused.
    const std::string line(kCopyMemoCapacity / 2 - 2, 'x');
    EXPECT_TRUE(form.LoadLines(ListOf({line, line})));
    EXPECT_FALSE(form.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(form.LoadLines(ListOf({line, line + "x"})));
    // A refused load also removes the text that the load before it put there.
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
}

TEST(CopyForm, select_and_copy_puts_the_lines_on_the_clipboard)
{
    TfrmCopy form;
    ASSERT_TRUE(form.LoadLines(ListOf({"procedure a; ", "begin ", "end;  ", "caf\xE9 "})));
    WhileShown(form, [&form] {
        EXPECT_TRUE(form.Memo1->isVisible());
        form.SpeedButton11->click();
        form.CopyBtn->click();
    });
    // The lines are joined by a bare line feed with none after the last, and blanks at the line
    // ends are kept.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromLatin1("procedure a; \nbegin \nend;  \ncaf\xE9 "));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
}

TEST(CopyForm, empty_selection_keeps_the_clipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    TfrmCopy form;
    ASSERT_TRUE(form.LoadLines(ListOf({"procedure a; "})));
    WhileShown(form, [&form] { form.CopyBtn->click(); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(form.isVisible());
}

TEST(CopyForm, close_button_empties_the_text_box)
{
    TfrmCopy form;
    ASSERT_TRUE(form.LoadLines(ListOf({"x"})));
    WhileShown(form, [&form] { form.ExplorerButton3->click(); });
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
}

}  // namespace
