/*
 * Checks a picture control by grabbing what it paints and reading single pixels. One tiny picture
 * of two colours serves most tests, so that a transparent half and an untouched half can be told
 * apart. Size rules, stretching and the avoidance of needless repaints are checked on the same
 * control.
 */
#include "scrivora/controls/vyx_bmp.h"

#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// A 4 by 2 picture: the left half purple, the right half red.
QImage PurpleAndRed()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(ToQColor(clRed));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) image.setPixelColor(x, y, ToQColor(clPurple));
    return image;
}

QColor PixelOf(TVyxBmp& control, int x, int y)
{
    return control.grab().toImage().pixelColor(x, y);
}

// Counts the paints and still lets the control draw itself, so its behaviour while painting stays
// the same.
class PaintCountingBmp : public TVyxBmp {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TVyxBmp::paintEvent(event);
    }
};

} // namespace

TEST(VyxBmp, control_without_picture_paints_white)
{
    TVyxBmp control;
    control.SetColor(clNavy);
    EXPECT_EQ(control.size(), QSize(32, 32));
    // The control's own colour is navy here, but without a picture it is not used.
    EXPECT_EQ(PixelOf(control, 0, 0), QColor(Qt::white));
    EXPECT_EQ(PixelOf(control, 31, 31), QColor(Qt::white));
}

TEST(VyxBmp, transparent_colour_shows_control_colour_and_keeps_other_pixels)
{
    TVyxBmp control;
    control.SetBitMap(PurpleAndRed());
    control.SetTransparentColor(clPurple);
    control.SetColor(clLime);
    const QImage shown = control.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), ToQColor(clLime));
    EXPECT_EQ(shown.pixelColor(1, 1), ToQColor(clLime));
    EXPECT_EQ(shown.pixelColor(2, 0), ToQColor(clRed));
    EXPECT_EQ(shown.pixelColor(3, 1), ToQColor(clRed));
}

TEST(VyxBmp, negative_transparent_colour_draws_picture_unchanged)
{
    // Neither value picks out a colour, so the purple corner stays purple and does not turn lime.
    for (TColor noTransparency : {TColor(-1), clBtnFace}) {
        TVyxBmp control;
        control.SetBitMap(PurpleAndRed());
        control.SetTransparentColor(noTransparency);
        control.SetColor(clLime);
        EXPECT_EQ(PixelOf(control, 0, 0), ToQColor(clPurple)) << noTransparency;
    }
}

TEST(VyxBmp, assigning_picture_sizes_control_and_empty_picture_gives_32_by_32)
{
    TVyxBmp control;
    control.SetStretch(true);
    control.SetBitMap(PurpleAndRed());
    // Assigning a picture sets the size even with stretching already on; stretching matters for a
    // resize made afterwards.
    EXPECT_EQ(control.size(), QSize(4, 2));
    control.SetBitMap(QImage());
    EXPECT_EQ(control.size(), QSize(32, 32));
    EXPECT_TRUE(control.BitMap().isNull());
}

TEST(VyxBmp, control_resized_by_hand_snaps_back_to_picture_when_painted)
{
    TVyxBmp control;
    control.SetBitMap(PurpleAndRed());
    control.resize(40, 40);
    // The size is corrected during painting, so without this grab the control would still measure
    // 40 by 40.
    control.grab();
    EXPECT_EQ(control.size(), QSize(4, 2));
}

TEST(VyxBmp, stretched_picture_fills_control_with_transparency_kept)
{
    TVyxBmp control;
    control.SetBitMap(PurpleAndRed());
    control.SetStretch(true);
    control.SetTransparentColor(clPurple);
    control.SetColor(clLime);
    control.resize(40, 20);
    const QImage shown = control.grab().toImage();
    EXPECT_EQ(control.size(), QSize(40, 20));
    // The picture is enlarged ten times. Column 5 falls in source column 0, which is purple and so
    // transparent, and column 35 in source column 3, which is red. Both points keep well away from
    // the border between the colours at 20.
    EXPECT_EQ(shown.pixelColor(5, 10), ToQColor(clLime));
    EXPECT_EQ(shown.pixelColor(35, 10), ToQColor(clRed));
}

TEST(VyxBmp, setting_unchanged_value_causes_no_repaint)
{
    PaintCountingBmp control;
    control.SetBitMap(PurpleAndRed());
    control.show();
    QApplication::processEvents();
    const int paintsBefore = control.paints;
    // Both calls pass the value the control already has, so neither may queue a repaint.
    control.SetStretch(false);
    control.SetTransparentColor(-1);
    QApplication::processEvents();
    EXPECT_EQ(control.paints, paintsBefore);
    control.SetTransparentColor(clPurple);
    QApplication::processEvents();
    // Shows that the counter does react, which gives the unchanged count above its meaning.
    EXPECT_GT(control.paints, paintsBefore);
}
