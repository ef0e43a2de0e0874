/*
 * Adapts the progress window to ProgressDisplay, so that the steps depend on the interface and not
 * on Qt widgets.
 */
#pragma once
// The progress window as the installation steps see it.
#include "progress_display.h"

class TfrmProgress;

class ProgressWindowDisplay : public ProgressDisplay {
public:
    explicit ProgressWindowDisplay(TfrmProgress& window) : window_(window) {}
    void Show() override;
    void Close() override;
    void SetCaption(const std::string& caption) override;
    void SetAction(const std::string& action) override;
    int GaugeMinimum() const override;
    int GaugeMaximum() const override;
    void SetGaugeMaximum(int maximum) override;
    void SetGaugePosition(int position) override;
    void Repaint() override;

private:
    // Held by reference, not owned: the window must outlive this object.
    TfrmProgress& window_;
};
