#include "scrivora/controls/x11_lock_indicators.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace {

Display* X11Display()
{
    auto* application = qGuiApp;
    if (!application) return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The indicator bits of the three locks, asked of the X server once; each reading is then a
// single request.
class X11Indicators {
public:
    explicit X11Indicators(Display* display) : display_(display)
    {
        int major = XkbMajorVersion, minor = XkbMinorVersion;
        usable_ = XkbLibraryVersion(&major, &minor) && XkbUseExtension(display, &major, &minor);
        if (!usable_) return;
        capsBit_ = IndicatorBit("Caps Lock");
        numBit_ = IndicatorBit("Num Lock");
        scrollBit_ = IndicatorBit("Scroll Lock");
    }

    Display* display() const { return display_; }

    KeyStates Read() const
    {
        if (!usable_) return {};
        unsigned indicators = 0;
        XkbGetIndicatorState(display_, XkbUseCoreKbd, &indicators);
        return {(indicators & capsBit_) != 0, (indicators & numBit_) != 0, false,
                (indicators & scrollBit_) != 0};
    }

private:
    unsigned IndicatorBit(const char* name) const
    {
        const Atom atom = XInternAtom(display_, name, False);
        int index = -1;
        if (!XkbGetNamedIndicator(display_, atom, &index, nullptr, nullptr, nullptr) || index < 0)
            return 0;
        return 1u << index;
    }

    Display* display_;
    bool usable_ = false;
    unsigned capsBit_ = 0, numBit_ = 0, scrollBit_ = 0;
};

}  // namespace

std::optional<KeyStates> ReadX11LockIndicators()
{
    Display* display = X11Display();
    if (!display) return std::nullopt;
    static X11Indicators indicators(display);
    if (indicators.display() != display) return std::nullopt;
    return indicators.Read();
}
