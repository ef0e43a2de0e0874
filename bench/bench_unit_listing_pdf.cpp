// The unit listing of a Pascal unit printed to a PDF file on letter paper at 300 dpi, as a
// whole process: open the file, scan it, lay out and print every page. Its peers, a2ps and
// vim's hardcopy through ps2pdf, are run by unit_listing_peers.sh on the same unit, e.g.
//   bench_unit_listing_pdf UNIT.pas OUT.pdf
//   bench_unit_listing_pdf --blocks UNIT.pas OUT.pdf   (with the block diagram)
//   bench_unit_listing_pdf --generate 20000 UNIT.pas   (writes a unit of about that many lines)
// Prints the pages and pages per second to standard error.
#include "unit_listing_setup.h"
#include "generated_unit.h"



#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

int Generate(int lines, const char* path)
{
    std::ofstream(path, std::ios::binary) << generated_unit::GenerateUnit(lines / generated_unit::kLinesPerClass);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0) return Generate(std::atoi(argv[2]), argv[3]);
    const bool blocks = argc == 4 && std::strcmp(argv[1], "--blocks") == 0;
    if (argc != 3 && !blocks) {
        std::fprintf(stderr, "usage: %s [--blocks] UNIT.pas OUT.pdf | --generate LINES UNIT.pas\n", argv[0]);
        return 2;
    }
    const char* unitPath = argv[argc - 2];
    const char* pdfPath = argv[argc - 1];
    // A command-line run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QElapsedTimer timer;
    timer.start();
    unit_listing_setup::UnitListing unit;
    unit.options.Blocks = blocks ? 1 : 0;
    unit.Open(unitPath);
    const int pages = unit_listing_setup::PrintUnitListingToPdf(unit.listing, QString::fromLocal8Bit(pdfPath));
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::fprintf(stderr, "%zu lines, %d pages in %.3f s: %.1f pages/s\n", unit.model.ListingLines.Count(), pages,
                 seconds, pages / seconds);
    return 0;
}
