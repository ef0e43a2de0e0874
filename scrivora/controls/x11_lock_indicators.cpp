#include "scrivora/controls/x11_lock_indicators.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

#include <X11/XKBlib.h>
#include <X11/extensions/XKBproto.h>
#include <xcb/xcb.h>

#include <cstring>

namespace {

static_assert(sizeof(xkbIndicatorNotify) == sizeof(xcb_generic_event_t) - sizeof(uint32_t),
              "an indicator notification is one 32-byte X event");

Display* X11Display()
{
    auto* application = qGuiApp;
    if (!application) return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

unsigned IndicatorBit(Display* display, const char* name)
{
    const Atom atom = XInternAtom(display, name, False);
    int index = -1;
    if (!XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr) || index < 0)
        return 0;
    return 1u << index;
}

// The indicators as the X server last reported them. They are asked for once; from then on the
// server's indicator notifications, which arrive among the program's other X events, keep them
// current, so a reading makes no request. Lives as long as the application it watches.
class X11LockWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    X11LockWatcher(QGuiApplication& application, Display* display) : QObject(&application)
    {
        int major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0, errorBase = 0;
        if (!XkbLibraryVersion(&major, &minor)
            || !XkbQueryExtension(display, &opcode, &eventBase_, &errorBase, &major, &minor))
            return;
        capsBit_ = IndicatorBit(display, "Caps Lock");
        numBit_ = IndicatorBit(display, "Num Lock");
        scrollBit_ = IndicatorBit(display, "Scroll Lock");
        application.installNativeEventFilter(this);
        // Notifications first, then the state: a change in between still arrives as an event.
        XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                        XkbIndicatorStateNotifyMask);
        XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators_);
        usable_ = true;
    }

    KeyStates Locks() const
    {
        if (!usable_) return {};
        return {(indicators_ & capsBit_) != 0, (indicators_ & numBit_) != 0, false,
                (indicators_ & scrollBit_) != 0};
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != eventBase_) return false;
        xkbIndicatorNotify notify;
        std::memcpy(&notify, event, sizeof notify);
        if (notify.xkbType == XkbIndicatorStateNotify) indicators_ = notify.state;
        return false;  // Qt still sees every event
    }

private:
    bool usable_ = false;
    int eventBase_ = -1;
    unsigned indicators_ = 0;
    unsigned capsBit_ = 0, numBit_ = 0, scrollBit_ = 0;
};

}  // namespace

std::optional<KeyStates> ReadX11LockIndicators()
{
    static QPointer<X11LockWatcher> watcher;
    if (!watcher) {
        Display* display = X11Display();
        if (!display) return std::nullopt;
        watcher = new X11LockWatcher(*qGuiApp, display);
    }
    return watcher->Locks();
}
