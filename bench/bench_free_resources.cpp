// Time of one refresh of the free-resources gauges (it runs every second), split by reading:
// the User reading walks the process table, so it grows with the number of processes.
// Run it by hand: build/bench/bench_free_resources
#include "platform/free_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    constexpr int kRounds = 200;
    const char* names[] = {"System", "GDI", "User"};
    double total = 0;
    for (const int kind : {GFSR_SYSTEMRESOURCES, GFSR_GDIRESOURCES, GFSR_USERRESOURCES}) {
        QElapsedTimer clock;
        clock.start();
        int value = 0;
        for (int round = 0; round < kRounds; ++round) value = GetFreeSystemResources(kind);
        const double microseconds = double(clock.nsecsElapsed()) / kRounds / 1000.0;
        total += microseconds;
        std::printf("%-6s %3d%% free, %8.1f us per reading\n", names[kind], value, microseconds);
    }
    const auto processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    std::printf("one refresh: %.1f us, %.3f%% of one core at one refresh a second (%lld entries in /proc)\n",
                total, total / 10000.0, static_cast<long long>(processes));
    return 0;
}
