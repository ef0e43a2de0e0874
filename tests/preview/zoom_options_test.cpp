/*
 * Checks that zoom limits and a step set out of range read back from the preview as values within
 * range.
 */
#include "preview/print_preview.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomOptionsTest, stored_values_keep_100_percent_between_the_limits)
{
    struct Case { const char* label; std::int16_t min, max, step; std::int16_t wantMin, wantMax, wantStep; };
    // In the second case 0 rises to 1, 50 to 100 and -1 to 0; in the third 101 falls to 100, and
    // 6000 and 5001 both fall to 5000.
    for (const Case& c : {Case{"in range", 25, 800, 10, 25, 800, 10}, Case{"low limits", 0, 50, -1, 1, 100, 0},
                          Case{"high limits", 101, 6000, 5001, 100, 5000, 5000}}) {
        TZoomOptions source;
        source.SetMinZoom(c.min);
        source.SetMaxZoom(c.max);
        source.SetZoomStep(c.step);
        TPrintPreview preview;
        preview.SetZoomOptions(source);
        EXPECT_EQ(preview.ZoomOptions().MinZoom(), c.wantMin) << c.label;
        EXPECT_EQ(preview.ZoomOptions().MaxZoom(), c.wantMax) << c.label;
        EXPECT_EQ(preview.ZoomOptions().ZoomStep(), c.wantStep) << c.label;
    }
}

} // namespace
