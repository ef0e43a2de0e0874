// Pictures of the preview window at three zoom steps and in the two-page view, grabbed from
// the screen. tools/preview_screenshots.sh runs this under Xvfb and keeps the pictures in the
// folder that SCRIVA_SCREENSHOT_DIR names; elsewhere they go to a temporary folder.
#include "test_page_source.h"

#include "preview/paint_box.h"
#include "preview/preview_form.h"
#include "preview/preview_host.h"
#include "preview/print_preview.h"

#include "platform/explorer_button.h"
#include "platform/recording_device.h"
#include "support/send_input.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Settle()
{
    // Handling one event can post others, such as a paint after a layout, so a single pass may not
    // be enough.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QImage Grab(TPreviewForm& form)
{
    Settle();
    // This reads the pixels on the screen, not a fresh rendering of the form, so the window must
    // have been painted first.
    return form.screen()->grabWindow(form.winId()).toImage();
}

bool HasInk(const QImage& image, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) return true;
    return false;
}

TEST(PreviewScreenshots, three_zoom_steps_and_the_two_page_view_show_the_pages)
{
    QTemporaryDir temporary;
    const QString folder = qEnvironmentVariableIsSet("SCRIVA_SCREENSHOT_DIR") ? qEnvironmentVariable("SCRIVA_SCREENSHOT_DIR")
                                                                              : temporary.path();
    QDir().mkpath(folder);
    SetPrinterDevice(RecordingPrintDevice::Letter(300));
    TPreviewState host;
    host.IndexAllowed = true;
    SetPreviewHost(&host);
    TestPageSource source;
    source.linesPerPage = 40;
    TPrintPreview preview;
    source.Attach(preview);
    TPreviewForm form;
    form.OnBeginPrint = preview.OnBeginPrint;
    form.OnPrintPage = preview.OnPrintPage;
    form.OnEndPrint = preview.OnEndPrint;
    form.OnBeginPrint(form.PageInfo);
    form.setWindowTitle("Print Preview");
    form.resize(1024, 740);
    ShowAndSettle(form);
    form.activateWindow();

    std::vector<QImage> shots;
    for (const char* name : {"zoom_100", "zoom_150", "zoom_338"}) {
        shots.push_back(Grab(form));
        EXPECT_TRUE(shots.back().save(folder + "/preview_" + name + ".png")) << name;
        // Zooming comes after the picture is saved, so each name describes the state before the
        // click. One click leads from 100 to 150.
        form.ZoomInButClick();
        // The second picture is followed by two clicks, which skips a zoom step on the way to 338.
        if (shots.size() == 2) form.ZoomInButClick();
    }
    EXPECT_NE(shots[0], shots[1]);
    EXPECT_NE(shots[1], shots[2]);

    form.TwoPageBut->click();
    const QImage pair = Grab(form);
    EXPECT_TRUE(pair.save(folder + "/preview_two_pages.png"));
    // The grabbed picture starts at the form's top left corner, so the box's position is
    // translated from its own coordinates to the form's.
    const QRect second(form.PB2->mapTo(&form, QPoint(0, 0)), form.PB2->size());
    EXPECT_TRUE(HasInk(pair, second)) << "page 2 stands beside page 1";
    // The host is a local variable, so the global pointer to it is cleared before it goes out of
    // scope.
    SetPreviewHost(nullptr);
}

} // namespace
