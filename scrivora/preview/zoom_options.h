#pragma once
// Zoom limits of the preview window in percent, and the stored button flags.
#include <cstdint>

class TZoomOptions {
public:
    // Copies the three values through the setters, so their limits apply.
    void Assign(const TZoomOptions& source);

    std::int16_t MinZoom() const { return minZoom_; }
    std::int16_t MaxZoom() const { return maxZoom_; }
    std::int16_t ZoomStep() const { return zoomStep_; }
    void SetMinZoom(std::int16_t percent);   // kept within 1..100
    void SetMaxZoom(std::int16_t percent);   // kept within 100..5000
    void SetZoomStep(std::int16_t percent);  // kept within 0..5000

private:
    std::int16_t minZoom_ = 50;
    std::int16_t maxZoom_ = 2000;
    std::int16_t zoomStep_ = 50;
};

struct TVisibleButtons {
    void Assign(const TVisibleButtons& source) { *this = source; }

    bool Print = true, Next = true, Prev = true, ZoomIn = true, ZoomOut = true, Close = true, Grid = true;
};
