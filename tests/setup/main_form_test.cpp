/*
 * Checks the painted background on plain images and then the main window with its destination and
 * progress dialogs. The window tests write a description to the medium, show the window and
 * process events until it closes, because the installation starts from a message handled after
 * show(). Message boxes are answered automatically, and a timer presses Cancel in the destination
 * dialog, so no test waits for a user.
 */
#include "setup/dir_select.h"
#include "setup/main_form.h"
#include "setup/progress_form.h"
#include "setup/setup_background.h"

#include "setup_medium.h"
#include "support/answering_message_box.h"
#include "support/temp_config.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int BlueAt(const QImage& image, int row)
{
    const QColor color = image.pixelColor(0, row);
    // Red and green must be zero as well, so a row left in the red the image was filled with fails
    // here.
    EXPECT_EQ(color.red(), 0);
    EXPECT_EQ(color.green(), 0);
    return color.blue();
}

TEST(SetupBackground, bands_are_a_255th_of_the_height_and_black_fills_the_rest)
{
    // The band height is height / 255 in whole numbers, and blue is 255 less the band's index. At
    // height 600 the bands are 2 rows high: row 509 lies in band 254 and has blue 1, row 510 is
    // past the bands and black. At height 200 the division gives 0, so there are no bands and the
    // image is all black.
    struct Probe {
        int row, blue;
    };
    struct Case {
        int height;
        std::vector<Probe> probes;
    } cases[] = {
        {480, {{0, 255}, {1, 254}, {254, 1}, {255, 0}, {256, 0}, {479, 0}}},
        {600, {{0, 255}, {1, 255}, {2, 254}, {509, 1}, {510, 0}, {512, 0}, {599, 0}}},
        {768, {{0, 255}, {2, 255}, {3, 254}, {764, 1}, {765, 0}, {767, 0}}},
        {765, {{2, 255}, {3, 254}, {764, 1}}},  // 3-pixel bands, not 765 / 256, clipped at the edge
        {200, {{0, 0}, {100, 0}, {199, 0}}},
    };
    for (const auto& c : cases) {
        QImage image(8, c.height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        PaintSetupBackground(painter, image.width(), image.height());
        painter.end();
        for (const auto& probe : c.probes)
            EXPECT_EQ(BlueAt(image, probe.row), probe.blue) << "height " << c.height << " row " << probe.row;
    }
}

// Runs the start message of a shown main window until the window has closed.
void RunUntilClosed(TfrmMain& window)
{
    // The limit of 20 seconds turns a window that never closes into a failure instead of a hang.
    const QDeadlineTimer deadline(20'000);
    while (window.isVisible() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(window.isVisible()) << "the installer did not end";
}

class MainFormTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The main window needs the medium's
    // directory, and the dialogs take the main window and its state, so they must come after it
    // and go before it.
    TempConfig config;
    SetupMedium medium;
    TfrmMain frmMain{medium.Dir()};
    TfrmDirSelect frmDirSelect{medium.Dir(), &frmMain};
    TfrmProgress frmProgress{frmMain.state, &frmMain};
    int dialogsShown = 0;

    void SetUp() override
    {
        frmMain.UseDialogs(frmDirSelect, frmProgress);
        // Cancelling the destination closes the main window, which is what ends RunUntilClosed.
        QObject::connect(&frmDirSelect, &TfrmDirSelect::cancelPressed, &frmMain, &QWidget::close);
        frmMain.resize(640, 480);
    }
    // Cancels the destination dialog once it is up.
    void CancelDialogWhenShown()
    {
        // The dialog comes up while events are being processed, so the press has to come from a
        // timer that looks for it every 10 ms.
        auto* poll = new QTimer(&frmMain);
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            if (QApplication::activeModalWidget() != &frmDirSelect) return;
            ++dialogsShown;
            // Stopped before the click, so that the dialog is counted and cancelled once.
            poll->stop();
            frmDirSelect.btnCancel->click();
        });
        poll->start(10);
    }
};

TEST_F(MainFormTest, missing_description_shows_the_default_title_and_the_warning_then_ends)
{
    AnsweringMessageBox boxes;
    frmMain.show();
    EXPECT_EQ(frmMain.labDesc->text(), "Unknown Application Setup");
    RunUntilClosed(frmMain);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Error initializing Setup. Click CANCEL to quit setup, and check SETUP.LST file for errors.");
    EXPECT_EQ(boxes.Shown()[0].caption, "Warning");
    // The low four bits of the flags hold the choice of buttons; the mask leaves out icon and
    // other bits.
    EXPECT_EQ(boxes.Shown()[0].flags & 0xF, unsigned(MB_CANCELONLY));
}

TEST_F(MainFormTest, title_has_its_shadow_four_pixels_down_and_right_across_the_window)
{
    medium.Write("setup.lst", "[Options]\r\nAppname=My App\r\n");
    AnsweringMessageBox boxes;
    CancelDialogWhenShown();
    frmMain.show();
    EXPECT_EQ(frmMain.labDesc->text(), "My App Setup");
    EXPECT_EQ(frmMain.labShadow->text(), "My App Setup");
    EXPECT_EQ(frmMain.labDesc->geometry(), QRect(4, 4, 640, 97));
    EXPECT_EQ(frmMain.labShadow->geometry(), QRect(8, 8, 640, 97));
    // 466 + 14 = 480, so the label sits on the window's bottom edge.
    EXPECT_EQ(frmMain.Label1->geometry(), QRect(0, 466, 640, 14));
    const QImage image = frmMain.grab().toImage();
    // Row 0 lies above both labels, which begin at rows 4 and 8, and row 300 lies below them, so
    // the background itself is sampled.
    EXPECT_EQ(image.pixelColor(639, 0), QColor(0, 0, 255)) << "gradient behind the window's top";
    EXPECT_EQ(image.pixelColor(639, 300), QColor(Qt::black)) << "black below the 256 bands";
    RunUntilClosed(frmMain);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(boxes.Shown().empty()) << "cancelled destination: no confirmation, nothing installed";
    EXPECT_FALSE(frmProgress.isVisible());
}

TEST_F(MainFormTest, platform_error_during_the_start_message_is_shown_and_ends_the_installer)
{
    medium.Write("setup.lst", "[Options]\r\nIniFiles=True\r\n");  // ini.dat is missing
    AnsweringMessageBox boxes;
    frmMain.show();
    RunUntilClosed(frmMain);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The single box carries the error's own text, which names the file.
    EXPECT_NE(boxes.Shown()[0].text.find("ini.dat"), std::string::npos) << boxes.Shown()[0].text;
}

} // namespace
