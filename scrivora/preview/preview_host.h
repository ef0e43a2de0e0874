#pragma once
// The main window's state that the preview engine reads and sets: the measurement option
// (inch or centimetre grid), whether the Index button may be used, whether the index was
// made, and whether the last print was cancelled. The main window implements it and
// registers itself; without one, a plain holder of the four values serves.
#include <cstdint>

class TPreviewHost {
public:
    virtual ~TPreviewHost() = default;
    virtual std::int16_t PreviewMeasure() const = 0;     // 0 inches, anything else centimetres
    virtual bool PreviewIndexAllowed() const = 0;
    virtual void SetPreviewIndexCreated(bool created) = 0;
    virtual void SetPreviewPrintCancelled(bool cancelled) = 0;
};

struct TPreviewState final : TPreviewHost {
    std::int16_t Measure = 0;
    bool IndexAllowed = false;
    bool IndexCreated = false;
    bool PrintCancelled = false;

    std::int16_t PreviewMeasure() const override { return Measure; }
    bool PreviewIndexAllowed() const override { return IndexAllowed; }
    void SetPreviewIndexCreated(bool created) override { IndexCreated = created; }
    void SetPreviewPrintCancelled(bool cancelled) override { PrintCancelled = cancelled; }
};

// nullptr goes back to the plain holder. The host must outlive its registration.
void SetPreviewHost(TPreviewHost* host);
TPreviewHost& PreviewHost();
