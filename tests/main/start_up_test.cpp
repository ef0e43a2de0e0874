/*
 * Runs the program's forms through creation, display, closing and release, using the
 * MainWindowTest fixture, whose destructor frees the forms after each test. Calls that block, the
 * message loop and the modal About box, get their user actions from a zero timer queued
 * beforehand, which fires once the blocking call processes events.
 */
#include "main_window_fixture.h"

#include "platform/gauge.h"
#include "scrivora/controls/vyx_bmp.h"
#include "scrivora/main/about_form.h"
#include "scrivora/main/memory_form.h"

#include <QTimer>

namespace {

TEST_F(MainWindowTest, message_loop_ends_when_the_main_window_closes_with_other_windows_open)
{
    CreateForms();
    // Starts as true so that the check below also fails if the queued steps never run.
    bool memoryShownAtExit = true;
    QTimer::singleShot(0, [&] {
        DocForm->MemoryAvailable1->trigger();
        DocForm->Exit1->trigger();
        memoryShownAtExit = MemoryFrm->isVisible();
    });
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(memoryShownAtExit);
    EXPECT_FALSE(DocForm->isVisible());
    EXPECT_EQ(Setting("Main", "Hint"), "1");  // the settings were written on the way
}

TEST_F(MainWindowTest, forms_are_created_with_the_main_window_first)
{
    CreateForms();
    ASSERT_NE(DocForm, nullptr);
    ASSERT_NE(AboutZNT, nullptr);
    ASSERT_NE(MemoryFrm, nullptr);
    EXPECT_FALSE(AboutZNT->isVisible());
    EXPECT_FALSE(MemoryFrm->isVisible());
    // The fixture's destructor calls FreeForms again, so it has to cope with forms that are
    // already gone.
    FreeForms();
    EXPECT_EQ(DocForm, nullptr);
}

TEST_F(MainWindowTest, about_box_is_shown_modally_with_its_picture)
{
    Start();
    bool modal = false;
    // Accepting the box ends its modal loop; without this, the trigger below would not return.
    QTimer::singleShot(0, [&] {
        modal = AboutZNT->isModal() && AboutZNT->isVisible();
        AboutZNT->accept();
    });
    DocForm->AboutScrivora1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(AboutZNT->windowTitle(), "About Scrivora");
    EXPECT_EQ(AboutZNT->size(), QSize(264, 96));
    EXPECT_EQ(AboutZNT->VyxBmp1->geometry(), QRect(2, 2, 259, 91));
    EXPECT_EQ(AboutZNT->VyxBmp1->BitMap().size(), QSize(259, 91));
    EXPECT_EQ(AboutZNT->VyxBmp1->TransparentColor(), clPurple);
}

TEST_F(MainWindowTest, free_resources_gauges_follow_the_readings_on_a_running_timer)
{
    Start();
    EXPECT_EQ(MemoryFrm->Timer1->interval(), 1000);
    EXPECT_TRUE(MemoryFrm->Timer1->isActive());  // also while the window is hidden
    // Called directly so that the gauges have readings at once, without waiting out the 1000 ms
    // interval.
    MemoryFrm->Timer1Timer();
    for (TGauge* gauge : {MemoryFrm->Gauge1, MemoryFrm->Gauge2, MemoryFrm->Gauge3}) {
        EXPECT_GT(gauge->Progress(), 0);
        EXPECT_LE(gauge->Progress(), 100);
        EXPECT_EQ(gauge->size(), QSize(53, 55));
    }
    EXPECT_EQ(MemoryFrm->windowTitle(), "Memory Available");
    EXPECT_TRUE(MemoryFrm->windowFlags() & Qt::WindowStaysOnTopHint);
}

} // namespace
