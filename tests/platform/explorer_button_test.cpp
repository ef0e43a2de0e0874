/*
 * Checks how buttons that share a group index raise one another, whether the change comes from a
 * click or from code, and how a drop-down menu takes the place of the click. The group tests work
 * on three buttons, two in one group and one in another; the menu test uses a shown button of its
 * own and real mouse events.
 */
#include "platform/explorer_button.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Sends both events directly, so their handlers have run by the time this returns. The release
// names the left button as its cause but reports no button as still held.
void PressAndRelease(QWidget& widget)
{
    const QPointF centre = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// The buttons are children of bar, which deletes them. It must be declared first, since their
// initialisers take its address.
struct Group {
    QWidget bar;
    TExplorerButton* single = new TExplorerButton(&bar);
    TExplorerButton* twin = new TExplorerButton(&bar);
    TExplorerButton* other = new TExplorerButton(&bar);
    Group(bool allowAllUp)
    {
        for (auto* button : {single, twin}) {
            button->SetGroupIndex(1);
            button->SetAllowAllUp(allowAllUp);
        }
        // A button that is down in a second group shows whether a click in the first reaches too
        // far.
        other->SetGroupIndex(2);
        other->SetDown(true);
    }
};

TEST(ExplorerButton, click_puts_button_down_and_raises_the_rest_of_its_group_only)
{
    Group group(false);
    bool downWhenClicked = false;
    // Reads the state inside the handler: the button must already be down when clicked is emitted,
    // not just after click() returns.
    QObject::connect(group.twin, &QToolButton::clicked, [&] { downWhenClicked = group.twin->Down(); });
    group.single->click();
    group.twin->click();
    EXPECT_TRUE(downWhenClicked);
    EXPECT_FALSE(group.single->Down());
    EXPECT_TRUE(group.other->Down());
    group.twin->click();
    EXPECT_TRUE(group.twin->Down());  // a group that allows no all-up keeps one down
}

TEST(ExplorerButton, group_that_allows_all_up_raises_a_clicked_down_button)
{
    Group group(true);
    group.single->click();
    group.single->click();
    EXPECT_FALSE(group.single->Down());
}

TEST(ExplorerButton, setting_down_in_code_follows_the_group_and_clicks_nothing)
{
    Group group(false);
    int clicks = 0;
    QObject::connect(group.twin, &QToolButton::clicked, [&] { ++clicks; });
    group.single->SetDown(true);
    group.twin->SetDown(true);
    EXPECT_FALSE(group.single->Down());
    EXPECT_TRUE(group.twin->Down());
    EXPECT_EQ(clicks, 0);
}

TEST(ExplorerButton, button_with_drop_down_menu_opens_it_instead_of_clicking)
{
    TExplorerButton button;
    QMenu menu;
    menu.addAction("item");
    button.SetDropDownMenu(&menu);
    button.resize(47, 43);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QToolButton::clicked, [&] { ++clicks; });
    bool opened = false;
    QObject::connect(&menu, &QMenu::aboutToShow, [&] {
        opened = true;
        // aboutToShow comes before the menu is on screen, so the close is queued and runs once
        // events are handled again. Without it the menu would stay open with nobody to dismiss it.
        QMetaObject::invokeMethod(&menu, &QMenu::close, Qt::QueuedConnection);
    });
    PressAndRelease(button);
    EXPECT_TRUE(opened);
    EXPECT_EQ(clicks, 0);
}

} // namespace
