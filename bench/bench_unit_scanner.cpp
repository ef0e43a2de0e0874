// Scans a generated unit of about 200,000 lines and prints lines per second for the text
// reader alone and for the whole unit scanner (reading included), best of several runs.
#include "generated_unit.h"
#include "scrivora/source/unit_scanner.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace {

// Returns the shortest of the runs, since other work on the machine can only lengthen a run. The
// best starts at 1e30, above any real time, so the first run always replaces it; with runs at 0 or
// less, that 1e30 is what comes back.
double BestSeconds(int runs, const std::function<void()>& work)
{
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("OrderRows.pas").toStdString();
    // Integer division: 200000 / 122 gives 1639 classes.
    const std::string text = generated_unit::GenerateUnit(200000 / generated_unit::kLinesPerClass);
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before the first reader opens it. Binary mode keeps the CR LF ends as generated.
    std::ofstream(path, std::ios::binary) << text;

    std::size_t lines = 0;
    const double readSeconds = BestSeconds(5, [&] {
        TextFileReader reader(path);
        // Reset in each run, or five runs would count the unit five times.
        lines = 0;
        while (!reader.Eof()) {
            reader.ReadLine();
            ++lines;
        }
    });

    std::size_t routines = 0;
    const double scanSeconds = BestSeconds(5, [&] {
        TextFileReader reader(path);
        TStringList unitLines, routineEntries;
        UnitScanFlags flags;
        routines = ScanUnitText(reader, {}, unitLines, routineEntries, flags).size();
    });

    const double readRate = lines / readSeconds;
    const double scanRate = lines / scanSeconds;
    std::printf("unit: %zu lines, %zu bytes, %zu routines\n", lines, text.size(), routines);
    std::printf("reader:        %12.0f lines/s (%.3f s)\n", readRate, readSeconds);
    std::printf("ScanUnitFile:  %12.0f lines/s (%.3f s)\n", scanRate, scanSeconds);
    // The line count cancels out, so this is read time over scan time: 0.25 means that the scan
    // takes four times as long as reading alone.
    std::printf("scanner / reader: %.2f\n", scanRate / readRate);
    return 0;
}
