#include "scrivora/controls/key_state.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <array>

namespace {

KeyStateReader& InstalledReader()
{
    static KeyStateReader reader;
    return reader;
}

Display* X11Display()
{
    auto* application = qGuiApp;
    if (!application) return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// What the X server was asked once: the indicator bits of the three locks and the key codes.
class X11Keyboard {
public:
    explicit X11Keyboard(Display* display) : display_(display)
    {
        int major = XkbMajorVersion, minor = XkbMinorVersion;
        usable_ = XkbLibraryVersion(&major, &minor) && XkbUseExtension(display, &major, &minor);
        if (!usable_) return;
        capsBit_ = IndicatorBit("Caps Lock");
        numBit_ = IndicatorBit("Num Lock");
        scrollBit_ = IndicatorBit("Scroll Lock");
        capsCode_ = XKeysymToKeycode(display, XK_Caps_Lock);
        numCode_ = XKeysymToKeycode(display, XK_Num_Lock);
        insertCode_ = XKeysymToKeycode(display, XK_Insert);
        scrollCode_ = XKeysymToKeycode(display, XK_Scroll_Lock);
    }

    Display* display() const { return display_; }

    KeyStates Read() const
    {
        if (!usable_) return {};
        unsigned indicators = 0;
        XkbGetIndicatorState(display_, XkbUseCoreKbd, &indicators);
        std::array<char, 32> keys{};
        XQueryKeymap(display_, keys.data());
        const auto down = [&keys](KeyCode code) {
            return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
        };
        return {(indicators & capsBit_) != 0 || down(capsCode_),
                (indicators & numBit_) != 0 || down(numCode_), down(insertCode_),
                (indicators & scrollBit_) != 0 || down(scrollCode_)};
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
    KeyCode capsCode_ = 0, numCode_ = 0, insertCode_ = 0, scrollCode_ = 0;
};

KeyStates ReadFromDisplayServer()
{
    Display* display = X11Display();
    if (!display) return {};
    static X11Keyboard keyboard(display);
    if (keyboard.display() != display) return {};
    return keyboard.Read();
}

}  // namespace

KeyStates ReadKeyStates()
{
    if (const auto& reader = InstalledReader()) return reader();
    return ReadFromDisplayServer();
}

void SetKeyStateReader(KeyStateReader reader) { InstalledReader() = std::move(reader); }
