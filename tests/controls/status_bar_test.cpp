/*
 * Checks a status bar whose small panels show lock keys, time, date and a status text. The tests
 * call the update methods directly instead of waiting for the timers, then read captions, geometry
 * or the number of paint events. Key states come from a replaceable reader: one fixture feeds it
 * fixed values, while the last test leaves it alone and sends key events to another widget.
 */
#include "scrivora/controls/status_bar.h"

#include "scrivora/controls/key_state.h"
#include "support/send_input.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Create it after the widget has been shown and settled, or the first paints are counted as
    // well. It watches the widget from outside, and returning false from the filter lets the paint
    // go on as usual.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class StatusBarKeys : public ::testing::Test {
protected:
    StatusBarKeys()
    {
        // The reader returns the fixture's keys at the time of each call, so a test changes the
        // keyboard by assigning to that member.
        SetKeyStateReader([this] { return keys; });
    }
    // The reader holds a pointer to this fixture and is installed outside it, so it must be taken
    // out before the fixture is gone.
    ~StatusBarKeys() override { SetKeyStateReader({}); }

    KeyStates keys;
    TZEMStatusBar bar;
};

TEST_F(StatusBarKeys, indicators_show_builtin_text_or_display_while_key_is_on)
{
    bar.NumPanel().SetDisplay("Num");
    keys = {true, true, true, true};
    bar.UpdateKeyPanels();
    EXPECT_EQ(bar.CapPanel().Caption(), "CAP");
    // A display text replaces the built-in "NUM" style of caption; the three panels without one
    // fall back to their built-in text.
    EXPECT_EQ(bar.NumPanel().Caption(), "Num");
    EXPECT_EQ(bar.InsertPanel().Caption(), "INS");
    EXPECT_EQ(bar.ScrollPanel().Caption(), "SCR");
    keys = {};
    bar.UpdateKeyPanels();
    for (TPanelOptions* panel : {&bar.CapPanel(), &bar.NumPanel(), &bar.InsertPanel(),
                                 &bar.ScrollPanel()})
        EXPECT_EQ(panel->Caption(), "");
}

TEST_F(StatusBarKeys, key_timer_runs_every_10_ms_and_repaints_only_on_change)
{
    EXPECT_TRUE(bar.KeyTimer().isActive());
    EXPECT_EQ(bar.KeyTimer().interval(), 10);
    EXPECT_EQ(bar.ClockTimer().interval(), 1000);
    // A hidden panel gets no paint events, and the zero expected below would then prove nothing.
    bar.CapPanel().SetVisible(true);
    bar.resize(600, 27);
    ShowAndSettle(bar);
    PaintCounter paints(bar.CapPanel().Panel());
    for (int tick = 0; tick < 20; ++tick) {
        bar.UpdateKeyPanels();
        // Qt delays and merges repaints, so the events have to be processed on each round for a
        // needless repaint to be counted.
        QApplication::processEvents();
    }
    EXPECT_EQ(paints.count, 0);
    keys.capsLock = true;
    bar.UpdateKeyPanels();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

TEST(StatusBar, same_status_caption_causes_no_repaint)
{
    TZEMStatusBar bar;
    bar.resize(600, 27);
    bar.StatPanel().SetCaption(" Active Unit: a.pas");
    ShowAndSettle(bar);
    PaintCounter paints(bar.StatPanel().Panel());
    bar.StatPanel().SetCaption(" Active Unit: a.pas");
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    bar.StatPanel().SetCaption(" Active Unit: b.pas");
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

TEST(StatusBar, colour_goes_to_all_seven_panels_and_not_the_bar)
{
    TZEMStatusBar bar;
    // The qualified call reads the colour of the underlying panel, which differs from the Color of
    // the status bar that the panels share.
    const TColor own = bar.TPanel::Color();
    bar.SetColor(clTeal);
    EXPECT_EQ(bar.Color(), clTeal);
    EXPECT_EQ(bar.TPanel::Color(), own);
    for (TPanelOptions* panel : {&bar.TimePanel(), &bar.DatePanel(), &bar.StatPanel(),
                                 &bar.NumPanel(), &bar.CapPanel(), &bar.InsertPanel(),
                                 &bar.ScrollPanel()})
        EXPECT_EQ(panel->Color(), clTeal);
}

TEST(StatusBar, clock_shows_lower_case_marker_and_long_date)
{
    TZEMStatusBar bar;
    bar.TimePanel().SetDisplay("h:mm:ss am/pm");
    bar.DatePanel().SetDisplay("d mmmm yyyy");
    bar.UpdateClockPanels();
    const std::string time = bar.TimePanel().Caption();
    // Guards the substr below, where a shorter text would make the unsigned size minus 2 wrap
    // round.
    ASSERT_GE(time.size(), 2u);
    const std::string marker = time.substr(time.size() - 2);
    EXPECT_TRUE(marker == "am" || marker == "pm") << time;
    EXPECT_NE(bar.DatePanel().Caption().find(' '), std::string::npos);
    bar.DatePanel().SetDisplay("hh:nn:ss");
    bar.UpdateClockPanels();
    // Even with a time format the date panel shows midnight, so the value it formats is a whole
    // day.
    EXPECT_EQ(bar.DatePanel().Caption(), "00:00:00") << "the date carries no time of day";
}

TEST(StatusBar, visible_panels_stand_right_of_the_status_text_with_their_widths)
{
    TZEMStatusBar bar;
    for (TPanelOptions* panel : {&bar.NumPanel(), &bar.CapPanel(), &bar.InsertPanel(),
                                 &bar.ScrollPanel()})
        panel->SetVisible(false);
    bar.DatePanel().SetWidth(120);
    bar.StatPanel().SetWidth(250);
    bar.resize(700, 27);
    ShowAndSettle(bar);
    const QRect time = bar.TimePanel().Panel().geometry();
    const QRect date = bar.DatePanel().Panel().geometry();
    const QRect status = bar.StatPanel().Panel().geometry();
    EXPECT_EQ(time.width(), 100);
    EXPECT_EQ(date.width(), 120);
    // QRect::right() is the last pixel inside, so one pixel of edge stays free at 699. The 100
    // wide time panel covers 599 to 698 and the 120 wide date panel 479 to 598.
    EXPECT_EQ(time.right(), 700 - 2);
    EXPECT_EQ(date.right() + 1, time.left());
    EXPECT_EQ(status.left(), 1);
    // The status text takes what is left, 1 to 478, and its own width of 250 has no say.
    EXPECT_EQ(status.right() + 1, date.left());
}

}  // namespace

namespace {

// Each press of Insert toggles it; while held down it shows whatever the toggle says.
TEST(StatusBarHeldKeys, insert_shows_while_held_and_while_toggled_on)
{
    TZEMStatusBar bar;
    QWidget typist;
    ShowAndSettle(typist);
    const auto send = [&](QEvent::Type type, bool autoRepeat = false) {
        QKeyEvent key(type, Qt::Key_Insert, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&typist, &key);
        bar.UpdateKeyPanels();
        return bar.InsertPanel().Caption();
    };
    bar.UpdateKeyPanels();
    // The toggle may start either way, so the first caption is taken as the reference and the
    // other state is derived from it.
    const std::string off = bar.InsertPanel().Caption();
    const std::string on = off.empty() ? "INS" : "";
    EXPECT_EQ(send(QEvent::KeyPress), "INS");
    // An auto-repeated press must not toggle again; otherwise the release below would show the
    // starting state.
    EXPECT_EQ(send(QEvent::KeyPress, true), "INS");
    EXPECT_EQ(send(QEvent::KeyRelease), on) << "one press toggles";
    // Starting from off, the first press turns the toggle on and this one turns it off, yet the
    // caption stays until the key is released.
    EXPECT_EQ(send(QEvent::KeyPress), "INS") << "held down while the toggle changes back";
    EXPECT_EQ(send(QEvent::KeyRelease), off);
}

}  // namespace
