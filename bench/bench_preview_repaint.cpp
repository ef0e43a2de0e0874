// Repaint time of one page in the preview window, at 100 % and at the highest zoom step, for
// a full page of text: 66 lines of 80 characters in a listing font with a style change every
// few words, drawn afresh through the drawing surface on every paint. Prints milliseconds per
// repaint. Run it on the display the program uses, e.g.
// `xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_preview_repaint`.
#include "preview/paint_box.h"
#include "preview/preview_form.h"
#include "preview/special_canvas.h"

#include "platform/printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <cstdio>
#include <string>

namespace {

constexpr int kLines = 66, kColumns = 80, kWordsPerStyle = 4, kRepaints = 40;

std::string LineText(int line)
{
    std::string text;
    while (text.size() < kColumns) text += "word" + std::to_string((line * 31 + text.size()) % 97) + ' ';
    return text.substr(0, kColumns);
}

// A page of text in Courier New 10 pt between half-inch margins, bold every other run of words.
void FullPage(std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas)
{
    info->LastPage = true;
    canvas.Font.SetName("Courier New");
    canvas.Font.SetSize(10);
    const std::int16_t left = canvas.InchesToDeviceX(0.5f);
    const std::int16_t lineHeight = canvas.TextHeight("X");
    std::int16_t y = canvas.InchesToDeviceY(0.5f);
    for (int line = 0; line < kLines; ++line, y = static_cast<std::int16_t>(y + lineHeight)) {
        const std::string text = LineText(line);
        std::int16_t x = left;
        std::size_t start = 0;
        for (int run = 0; start < text.size(); ++run) {
            std::size_t end = start;
            for (int word = 0; word < kWordsPerStyle && end < text.size(); ++word) {
                end = text.find(' ', end);
                end = end == std::string::npos ? text.size() : end + 1;
            }
            canvas.Font.SetStyle(run % 2 ? fsBold : 0);
            const std::string piece = text.substr(start, end - start);
            canvas.TextOut(x, y, piece);
            x = static_cast<std::int16_t>(x + canvas.TextWidth(piece));
            start = end;
        }
    }
}

double MillisecondsPerRepaint(TPreviewForm& form)
{
    form.PB1->repaint();   // the first paint pays for fonts and glyphs
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRepaints; ++i) form.PB1->repaint();
    return static_cast<double>(timer.nsecsElapsed()) / kRepaints / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setPageSize(QPageSize(QPageSize::Letter));
    Printer().DeviceChanged();
    const PageMetrics metrics = Printer().Metrics();

    TPreviewForm form;
    form.OnBeginPrint = [](std::unique_ptr<TPageInfo>& info) { info = std::make_unique<TPageInfo>(); };
    form.OnPrintPage = FullPage;
    form.OnEndPrint = [](std::unique_ptr<TPageInfo>& info) { info.reset(); };
    form.OnBeginPrint(form.PageInfo);
    form.resize(1024, 768);
    form.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();

    std::printf("%s, printer %d dpi, sheet %d x %d units, %d lines of %d characters\n",
                qPrintable(QGuiApplication::platformName()), metrics.pixelsPerInchY, metrics.pageWidth,
                metrics.pageHeight, kLines, kColumns);
    std::printf("100%%: page box %d x %d pixels, %.2f ms per repaint\n", form.PB1->width(), form.PB1->height(),
                MillisecondsPerRepaint(form));
    while (form.ZoomInBut->isEnabled()) form.ZoomInButClick();
    form.ScrollBox1->horizontalScrollBar()->setValue(0);
    form.ScrollBox1->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    std::printf("%s: page box %d x %d pixels, %.2f ms per repaint of the part in view\n",
                qPrintable(form.ZoomLabel->text().mid(7)), form.PB1->width(), form.PB1->height(),
                MillisecondsPerRepaint(form));
    return 0;
}
