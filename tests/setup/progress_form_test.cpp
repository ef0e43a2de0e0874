/*
 * Checks the progress form and the gauge inside it. The form's button does not cancel by itself:
 * it sets cancel_install in the shared SetupState after a confirmed question, and that flag is how
 * the request leaves the form. The gauge tests cover the limits of its range, where a division by
 * zero or a value outside the range could arise.
 */
#include "platform/gauge.h"
#include "setup/progress_form.h"
#include "setup/setup_lists.h"

#include "support/answering_message_box.h"

#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ProgressForm, abandon_button_is_hidden_and_asks_before_cancelling)
{
    SetupState state;
    TfrmProgress form(state);
    form.show();
    EXPECT_FALSE(form.BitBtn1->isVisible());
    EXPECT_FALSE(form.BitBtn1->isEnabled());

    // The answers are used in order: the first press gets No and leaves the flag alone, the second
    // gets Yes and sets it.
    AnsweringMessageBox boxes({IDNO, IDYES});
    // The handler is called directly, since a hidden and disabled button takes no clicks.
    form.BitBtn1Click();
    EXPECT_FALSE(state.cancel_install);
    form.BitBtn1Click();
    EXPECT_TRUE(state.cancel_install);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Confirm");
    EXPECT_EQ(boxes.Shown()[0].text, "Are you sure you want to abandon the install?");
    EXPECT_EQ(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
}

TEST(ProgressForm, has_no_close_button_but_the_installer_closes_it)
{
    SetupState state;
    TfrmProgress form(state);
    form.show();
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    // The missing window buttons keep the user from closing the form, but close() called from code
    // must still work.
    form.close();
    EXPECT_FALSE(form.isVisible());
}

TEST(ProgressForm, gauge_fills_its_panel_inside_the_bevel)
{
    SetupState state;
    TfrmProgress form(state);
    EXPECT_EQ(form.TotalGauge->geometry(), QRect(1, 1, 215, 23));
    EXPECT_EQ(form.size(), QSize(362, 110));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Install Progress"));
}

TEST(BarGauge, percent_done_of_the_range)
{
    struct Row {
        int max, progress, percent;
    } rows[] = {
        {0, 0, 0},     // one file: nothing to divide by
        {4, 1, 25},    // 1 of 4
        {3, 1, 33},    // rounded down
        {4, 9, 100},   // past the end stays at the end
        {4, -2, 0},    // below the start stays at the start
        {-1, 0, 0},    // a maximum below the minimum is the minimum
    };
    for (const Row& row : rows) {
        TGauge gauge(gkHorizontalBar);
        // The maximum is set first, so that the progress is held to the row's own range.
        gauge.SetMaxValue(row.max);
        gauge.SetProgress(row.progress);
        // Whole-number division drops the remainder: 1 of 3 is 100 / 3 = 33.
        EXPECT_EQ(gauge.PercentDone(), row.percent) << row.max << " " << row.progress;
        EXPECT_GE(gauge.Progress(), gauge.MinValue());
        EXPECT_LE(gauge.Progress(), gauge.MaxValue());
    }
}

} // namespace
