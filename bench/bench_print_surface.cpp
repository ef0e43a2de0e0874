// Prints 500 pages of 66 lines with a font change every few words to PDF twice: through the
// drawing surface on the program's printer, and straight on a QPdfWriter with the same
// words, fonts and places. Prints both rates and their ratio (surface time / raw time).
#include "preview/special_canvas.h"

#include "platform/printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Twelve words with a font change every three make 4 font runs a line, 264 a page and 132,000 in a
// whole run.
constexpr int kPages = 500, kLines = 66, kWordsPerLine = 12, kWordsPerFont = 3, kResolution = 300;

struct Style { const char* name; int points; TFontStyles style; };
constexpr std::array<Style, 3> kStyles{{{"Courier New", 10, 0}, {"Courier New", 10, fsBold}, {"Arial", 10, fsItalic}}};

std::string Word(int page, int line, int word) { return "w" + std::to_string((page * 7 + line * 13 + word) % 997) + " "; }

// Shared by both runs, so that they print on the same sheet with the same margins;
// PrintStraightToQt's offset relies on the quarter inch set here.
QPageLayout Layout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                       QPageLayout::Inch);
}

double PrintThroughSurface(const QString& file)
{
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(file);
    qt.setResolution(kResolution);
    qt.setPageLayout(Layout());
    Printer().DeviceChanged();
    QElapsedTimer timer;
    // The clock starts once the printer is set up and is read after EndDoc, so closing the
    // document is part of the time.
    timer.start();
    Printer().BeginDoc();
    TSpecialCanvas canvas("Print");
    canvas.BeginPrinting();
    canvas.InitPageMetrics();
    const std::int16_t left = canvas.InchesToDeviceX(0.75f);
    for (int page = 0; page < kPages; ++page) {
        // Called between pages only, 499 times for 500 pages, since BeginDoc has already started
        // the first.
        if (page > 0) Printer().NewPage();
        Printer().SetWindowOrg(canvas.OffsetLeft, canvas.OffsetTop);
        std::int16_t y = canvas.InchesToDeviceY(0.5f);
        for (int line = 0; line < kLines; ++line) {
            std::int16_t x = left;
            for (int word = 0; word < kWordsPerLine; ++word) {
                if (word % kWordsPerFont == 0) {
                    const Style& style = kStyles[(line + word / kWordsPerFont) % kStyles.size()];
                    canvas.Font.SetName(style.name);
                    canvas.Font.SetSize(static_cast<std::int16_t>(style.points));
                    canvas.Font.SetStyle(style.style);
                }
                const std::string text = Word(page, line, word);
                canvas.TextOut(x, y, text);
                x = static_cast<std::int16_t>(x + canvas.TextWidth(text));
            }
            y = static_cast<std::int16_t>(y + canvas.TextHeight("X"));
        }
    }
    Printer().EndDoc();
    return timer.elapsed() / 1000.0;
}

double PrintStraightToQt(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(file);
    writer.setResolution(kResolution);
    writer.setPageLayout(Layout());
    QPainter painter(&writer);
    std::vector<QFont> fonts;
    for (const Style& style : kStyles) {
        QFont font(style.name);
        // Whole-number division: 10 points at 300 dpi is 3000 / 72, so 41 pixels.
        font.setPixelSize(style.points * kResolution / 72);
        font.setBold(style.style & fsBold);
        font.setItalic(style.style & fsItalic);
        font.setKerning(false);
        // Binding the font to the writer makes its metrics those of the PDF device, not of the
        // screen.
        fonts.emplace_back(font, &writer);
    }
    // The painter's origin is the corner inside the margins, so the quarter inch (75 units) is
    // taken off positions measured from the sheet's edge: 225 - 75 = 150.
    const int offset = kResolution / 4, left = kResolution * 3 / 4 - offset;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) writer.newPage();
        qreal y = kResolution / 2 - offset;
        for (int line = 0; line < kLines; ++line) {
            qreal x = left;
            for (int word = 0; word < kWordsPerLine; ++word) {
                const QFont& font = fonts[(line + word / kWordsPerFont) % fonts.size()];
                if (word % kWordsPerFont == 0) painter.setFont(font);
                const QFontMetricsF metrics(font);
                const QString text = QString::fromStdString(Word(page, line, word));
                // drawText places the baseline, so the ascent is added to keep y at the top of the
                // line.
                painter.drawText(QPointF(x, y + metrics.ascent()), text);
                x += metrics.horizontalAdvance(text);
            }
            y += QFontMetricsF(fonts[0]).height();
        }
    }
    // Ending the painter finishes the PDF, so it has to come before the clock is read.
    painter.end();
    return timer.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which chooses its platform when constructed; a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const double raw = PrintStraightToQt(dir.filePath("raw.pdf"));
    const double surface = PrintThroughSurface(dir.filePath("surface.pdf"));
    std::printf("%d pages of %d lines, a font change every %d words, %d dpi PDF\n", kPages, kLines, kWordsPerFont,
                kResolution);
    std::printf("straight on QPdfWriter: %8.3f s  %8.1f pages/s\n", raw, kPages / raw);
    std::printf("through the surface:    %8.3f s  %8.1f pages/s\n", surface, kPages / surface);
    std::printf("ratio surface / raw:    %8.2f\n", surface / raw);
    return 0;
}
