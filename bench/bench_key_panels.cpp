// Time of one tick of the status bar's key timer (it runs every 10 ms) while no key changes.
// Run it on the display the program uses, e.g.
// `xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_key_panels`: a tick should ask the X
// server nothing, so the figure should match the offscreen one.
#include "scrivora/controls/status_bar.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TZEMStatusBar bar;
    bar.resize(600, 27);
    bar.show();
    QApplication::processEvents();
    constexpr int kTicks = 10000;
    QElapsedTimer clock;
    clock.start();
    for (int tick = 0; tick < kTicks; ++tick) bar.UpdateKeyPanels();
    const double microseconds = double(clock.nsecsElapsed()) / kTicks / 1000.0;
    std::printf("%s: %.2f us per tick, %.3f%% of one core at 100 ticks a second\n",
                qPrintable(QGuiApplication::platformName()), microseconds, microseconds / 100.0);
    return 0;
}
