/*
 * Holds the zoom limits within their ranges. The ranges of minimum and maximum meet only at 100,
 * so the minimum cannot exceed the maximum, in whatever order they are set.
 */
#include "zoom_options.h"

#include <algorithm>

void TZoomOptions::Assign(const TZoomOptions& source)
{
    SetMinZoom(source.minZoom_);
    SetMaxZoom(source.maxZoom_);
    SetZoomStep(source.zoomStep_);
}

void TZoomOptions::SetMinZoom(std::int16_t percent) { minZoom_ = std::clamp<std::int16_t>(percent, 1, 100); }
void TZoomOptions::SetMaxZoom(std::int16_t percent) { maxZoom_ = std::clamp<std::int16_t>(percent, 100, 5000); }
void TZoomOptions::SetZoomStep(std::int16_t percent) { zoomStep_ = std::clamp<std::int16_t>(percent, 0, 5000); }
