#pragma once
// What the installation steps show of their progress: the progress window's caption, its
// action text and its gauge. The window implements it; tests record it.
#include <string>

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void Show() = 0;  // not modal
    virtual void Close() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetAction(const std::string& action) = 0;
    virtual int GaugeMinimum() const = 0;
    virtual int GaugeMaximum() const = 0;
    virtual void SetGaugeMaximum(int maximum) = 0;
    virtual void SetGaugePosition(int position) = 0;
    // Draws the window now, not when the event loop next gets to it.
    virtual void Repaint() = 0;
};
