#include "scrivora/controls/key_state.h"

#include "scrivora/controls/x11_lock_indicators.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

KeyStateReader& InstalledReader()
{
    static KeyStateReader reader;
    return reader;
}

// Keys held down while one of the program's windows has the keyboard, as the class library's
// key state reports them; seen by the application without asking the display server. Insert
// has no lock on the display server: like the class library's key state, each press the
// program receives toggles it.
class HeldKeys : public QObject {
public:
    static HeldKeys& Instance()
    {
        static HeldKeys* keys = new HeldKeys(qApp);
        return *keys;
    }

    KeyStates Held() const { return held_; }
    bool InsertToggled() const { return insertToggled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) Note(key->key(), type == QEvent::KeyPress);
        } else if (type == QEvent::ApplicationDeactivate) {
            held_ = {};
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit HeldKeys(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    void Note(int key, bool down)
    {
        switch (key) {
        case Qt::Key_CapsLock: held_.capsLock = down; break;
        case Qt::Key_NumLock: held_.numLock = down; break;
        case Qt::Key_Insert:
            held_.insert = down;
            if (down) insertToggled_ = !insertToggled_;
            break;
        case Qt::Key_ScrollLock: held_.scrollLock = down; break;
        default: break;
        }
    }

    KeyStates held_;
    bool insertToggled_ = false;
};

KeyStates ReadFromDisplayServer()
{
    if (!qApp) return {};
    const KeyStates locks = ReadX11LockIndicators().value_or(KeyStates{});
    const HeldKeys& keys = HeldKeys::Instance();
    const KeyStates held = keys.Held();
    return {locks.capsLock || held.capsLock, locks.numLock || held.numLock,
            keys.InsertToggled() || held.insert, locks.scrollLock || held.scrollLock};
}

}  // namespace

void WatchHeldKeys()
{
    if (qApp) HeldKeys::Instance();
}

KeyStates ReadKeyStates()
{
    if (const auto& reader = InstalledReader()) return reader();
    return ReadFromDisplayServer();
}

void SetKeyStateReader(KeyStateReader reader) { InstalledReader() = std::move(reader); }
