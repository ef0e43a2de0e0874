#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The width Qt gives the text in the font on the device, rounded as the canvas rounds.
int QtWidth(const TFont& font, const QPaintDevice& device, const std::string& text)
{
    return static_cast<int>(std::lround(QFontMetricsF(QFont(font.ToQFont(), &device)).horizontalAdvance(
        QString::fromLatin1(text.data(), static_cast<int>(text.size())))));
}

TEST(Canvas, widths_follow_every_font_change_back_and_forth)
{
    QImage device(100, 100, QImage::Format_ARGB32);
    device.setDotsPerMeterX(11811);   // 300 dots per inch
    device.setDotsPerMeterY(11811);
    TCanvas canvas(&device, 300);
    struct Font {
        const char* name;
        std::int16_t size;
        TFontStyles style;
    };
    const Font fonts[] = {{"Arial", 10, 0}, {"Arial", 10, fsBold}, {"Arial", 20, 0}, {"Courier New", 10, 0},
                          {"Arial", 10, 0}, {"Arial", 10, fsBold}};
    for (int round = 0; round < 2; ++round)
        for (const Font& font : fonts) {
            canvas.Font.SetName(font.name);
            canvas.Font.SetSize(font.size);
            canvas.Font.SetStyle(font.style);
            for (const std::string text : {"WWW iii", "begin ", "x", "TStockFile.Create(const Name: string);", "{$R *.DFM} ``` "}) {
                EXPECT_EQ(canvas.TextWidth(text), QtWidth(canvas.Font, device, text))
                    << font.name << ' ' << font.size << ' ' << int(font.style) << " \"" << text << '"';
            }
            EXPECT_DOUBLE_EQ(canvas.CharAdvance('W'), canvas.TextAdvance("W"));
        }
}

// The preview draws printer units on a screen of about a third of their resolution: an
// underline thinner than a screen pixel must still show, wherever the row falls.
TEST(Canvas, underline_shows_on_a_scaled_down_screen_at_every_fraction_of_a_pixel)
{
    QImage printer(10, 10, QImage::Format_ARGB32);
    printer.setDotsPerMeterX(11811);   // 300 dots per inch
    printer.setDotsPerMeterY(11811);
    constexpr double kScale = 0.3;
    for (int y = 10; y < 20; ++y) {
        QImage screen(300, 100, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        painter.scale(kScale, kScale);
        TCanvas canvas(&printer, 300);
        canvas.SetPainter(&painter);
        canvas.SetBackgroundMode(TBackgroundMode::Transparent);   // as the preview draws
        canvas.Font.SetName("Courier New");
        canvas.Font.SetSize(10);
        canvas.Font.SetStyle(fsUnderline);
        canvas.TextOut(30, y, "i      i");
        canvas.SetPainter(nullptr);
        painter.end();
        // Under the blanks there is nothing but the underline.
        const int left = static_cast<int>(std::ceil((30 + canvas.TextWidth("i ")) * kScale));
        const int right = static_cast<int>((30 + canvas.TextWidth("i     ")) * kScale);
        int inkedColumns = 0;
        for (int x = left; x < right; ++x) {
            bool ink = false;
            for (int row = 0; row < screen.height(); ++row) ink = ink || qGray(screen.pixel(x, row)) < 128;
            inkedColumns += ink;
        }
        EXPECT_EQ(inkedColumns, right - left) << "text at y " << y;
    }
}

// Each job binds the printer's canvas again: a device of another resolution is measured
// afresh, whatever the canvas measured before.
TEST(Canvas, widths_follow_a_rebinding_to_another_resolution)
{
    QImage coarse(100, 100, QImage::Format_ARGB32), fine(100, 100, QImage::Format_ARGB32);
    coarse.setDotsPerMeterX(11811);   // 300 dots per inch
    coarse.setDotsPerMeterY(11811);
    fine.setDotsPerMeterX(23622);     // 600
    fine.setDotsPerMeterY(23622);
    TCanvas canvas(&coarse, 300);
    canvas.Font.SetName("Courier New");
    canvas.Font.SetSize(10);
    const std::string text = "procedure TMainForm.FormCreate(Sender: TObject);";
    EXPECT_EQ(canvas.TextWidth(text), QtWidth(canvas.Font, coarse, text));
    for (QImage* device : {&fine, &coarse, &coarse}) {
        canvas.Rebind(device, device == &fine ? 600 : 300);
        EXPECT_EQ(canvas.TextWidth(text), QtWidth(canvas.Font, *device, text));
    }
}

} // namespace
