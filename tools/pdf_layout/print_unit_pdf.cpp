// Prints the unit listing of a Pascal unit to a PDF file, as the unit listing benchmark does,
// on a sheet, margins and spacing of the caller's choice, for the layout check to read:
//   print_unit_pdf [--sheet WIDTHxHEIGHT] [--margins N] [--space N] [--font NAME] [--blocks]
//                  UNIT.pas OUT.pdf
// --sheet in inches (default Letter); --margins the position, 0 to 3, of every margin in the
// Format dialog's lists; --space 0 single, 1 one and a half, 2 double; --font the family of
// the fonts the unit's words are drawn in (default Courier New). Prints the page count.
#include "bench/unit_listing_setup.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct Request {
    QPageSize sheet{QPageSize::Letter};
    int margins = 0, space = 0;
    std::string font;
    bool blocks = false;
    const char *unit = nullptr, *pdf = nullptr;
};

std::optional<QPageSize> SheetOf(const char* text)
{
    double width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text, "%lfx%lf%c", &width, &height, &end) != 2 || width < 1 || height < 1 || width > 100 ||
        height > 100)
        return std::nullopt;
    return QPageSize(QSizeF(width, height), QPageSize::Inch, QStringLiteral("Custom"), QPageSize::ExactMatch);
}

std::optional<int> SmallNumber(const char* text, int largest)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < 0 || number > largest) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<Request> ReadRequest(int argc, char** argv)
{
    Request request;
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; ++at) {
        const std::string option = argv[at];
        if (option == "--blocks") {
            request.blocks = true;
            continue;
        }
        const char* value = argv[++at];
        if (option == "--font") {
            request.font = value;
        } else if (option == "--sheet") {
            const auto sheet = SheetOf(value);
            if (!sheet) return std::nullopt;
            request.sheet = *sheet;
        } else if (option == "--margins" || option == "--space") {
            const auto number = SmallNumber(value, option == "--space" ? 2 : 3);
            if (!number) return std::nullopt;
            (option == "--space" ? request.space : request.margins) = *number;
        } else {
            return std::nullopt;
        }
    }
    if (argc - at != 2) return std::nullopt;
    request.unit = argv[at];
    request.pdf = argv[at + 1];
    return request;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Request> request = ReadRequest(argc, argv);
    if (!request) {
        std::fprintf(stderr,
                     "usage: %s [--sheet WIDTHxHEIGHT] [--margins 0-3] [--space 0-2] [--font NAME] [--blocks] "
                     "UNIT.pas OUT.pdf\n",
                     argv[0]);
        return 2;
    }
    // A command-line run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    unit_listing_setup::UnitListing unit;
    TDocSettings& options = unit.options;
    options.Top = options.Bottom = options.Left = options.Right = static_cast<std::int16_t>(request->margins);
    options.Space = static_cast<std::int16_t>(request->space);
    options.Blocks = request->blocks ? 1 : 0;
    if (!request->font.empty())
        for (TFont* font : {&unit.base, &unit.reserve, &unit.comment, &unit.message, &unit.proc})
            font->SetName(request->font);
    unit.Open(request->unit);
    const int pages = unit_listing_setup::PrintUnitListingToPdf(unit.listing, QString::fromLocal8Bit(request->pdf),
                                                                request->sheet);
    std::printf("%d\n", pages);
    return 0;
}
