/*
 * Drags a narrow panel over two lists by sending mouse events and checks what the right list is
 * told. The fixture's handlers write each call into events as text, with the x position and the
 * numeric drag state, so a test compares the whole sequence. All mouse events go to the bar, where
 * the drag began, even when the position lies over a list.
 */
#include "scrivora/controls/drag_control.h"

#include "scrivora/controls/pick_list.h"
#include "support/send_input.h"

#include <QHBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A bar between two lists, as a splitter is built.
class DragBetweenLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        left = new TPickList(&window);
        bar = new TDragPanel(&window);
        right = new TPickList(&window);
        bar->setFixedWidth(5);
        left->setFixedWidth(100);
        row->addWidget(left);
        row->addWidget(bar);
        row->addWidget(right, 1);
        window.resize(300, 100);
        // InRight maps through real screen positions, so the layout must be settled first. The
        // right list gets 300 - 100 - 5 = 195 pixels.
        ShowAndSettle(window);
        right->OnDragOver = [this](QWidget&, QObject& source, int x, int, TDragState state,
                                   bool& accept) {
            events.push_back("over " + std::to_string(x) + " " + std::to_string(state));
            // Accepts only the bar, and only left of x = 50; the tests use 20 and 30 as accepted
            // positions and 80 as a refused one.
            accept = &source == bar && x < 50;
        };
        right->OnDragDrop = [this](QWidget& sender, QObject&, int x, int) {
            events.push_back("drop " + std::to_string(x) + (&sender == right ? " right" : ""));
        };
    }

    // Turns a point in the right list's viewport into the bar's coordinates, which the sent events
    // need.
    QPoint InRight(int x) const { return bar->mapFromGlobal(right->viewport()->mapToGlobal(QPoint(x, 10))); }

    QWidget window;
    TPickList* left = nullptr;
    TPickList* right = nullptr;
    TDragPanel* bar = nullptr;
    std::vector<std::string> events;
};

TEST_F(DragBetweenLists, drop_reaches_target_that_accepted_in_its_client_coordinates)
{
    SendMouse(*bar, QEvent::MouseButtonPress, QPoint(2, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouseMove(*bar, InRight(20), Qt::LeftButton);
    SendMouseMove(*bar, InRight(30), Qt::LeftButton);
    SendMouse(*bar, QEvent::MouseButtonRelease, InRight(30), Qt::LeftButton, Qt::NoButton);
    // State 0 comes on entering, 2 on moving within the list and 1 on leaving. The release sends
    // the leave first and then the drop.
    EXPECT_EQ(events, (std::vector<std::string>{"over 20 0", "over 30 2", "over 30 1",
                                                "drop 30 right"}));
}

TEST_F(DragBetweenLists, refused_position_gets_no_drop)
{
    SendMouse(*bar, QEvent::MouseButtonPress, QPoint(2, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouseMove(*bar, InRight(20), Qt::LeftButton);
    // 80 is still inside the list, so it is the handler that refuses, not a missing target.
    SendMouseMove(*bar, InRight(80), Qt::LeftButton);
    SendMouse(*bar, QEvent::MouseButtonRelease, InRight(80), Qt::LeftButton, Qt::NoButton);
    ASSERT_FALSE(events.empty());
    // The release ends with the leave call, and no drop follows it.
    EXPECT_EQ(events.back(), "over 80 1");
}

TEST_F(DragBetweenLists, moving_to_another_control_tells_the_first_it_is_left)
{
    SendMouse(*bar, QEvent::MouseButtonPress, QPoint(2, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouseMove(*bar, InRight(20), Qt::LeftButton);
    SendMouseMove(*bar, bar->mapFromGlobal(left->viewport()->mapToGlobal(QPoint(10, 10))),
                  Qt::LeftButton);
    // The list that is left hears of it at the mouse position in its own coordinates.
    ASSERT_EQ(events.size(), 2u);
    // The right list starts at 105, so x is about 10 - 105 = -95; only the sign is compared.
    EXPECT_EQ(events[1].substr(0, 6), "over -");
    EXPECT_EQ(events[1].back(), '1');
    SendMouse(*bar, QEvent::MouseButtonRelease, QPoint(2, 10), Qt::LeftButton, Qt::NoButton);
    // Releasing over the bar adds neither a second leave nor a drop for the right list.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(QApplication::overrideCursor());
}

}  // namespace
