/*
 * Follows the mouse with one event filter on the application object and keeps the current hint and
 * its handler in one static state. Enter and Leave events pass through HintOf to SetHint, which
 * runs the handler only when the text differs. Tracking starts with the first SetApplicationOnHint
 * call made while an application object exists.
 */
#include "application_hint.h"

#include "pascal_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

struct HintState {
    std::string hint;
    THintHandler onHint;
};

HintState& State()
{
    static HintState state;
    return state;
}

std::string HintOf(const QWidget* widget)
{
    // The search ends at the window itself, so a dialog never takes the tip of the window that
    // owns it.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (!widget->statusTip().isEmpty()) return TextFromQt(widget->statusTip());
    return {};
}

void SetHint(const std::string& hint)
{
    HintState& state = State();
    if (state.hint == hint) return;
    // Stored before the handler runs, because the handler reads the new text through
    // ApplicationHint.
    state.hint = hint;
    if (state.onHint) state.onHint();
}

// Qt sends Leave to every widget the mouse leaves and then Enter to every widget it enters,
// so the last of them names the control now under the mouse.
class HintTracker : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!object->isWidgetType()) return false;
        const auto* widget = static_cast<const QWidget*>(object);
        if (event->type() == QEvent::Enter) SetHint(HintOf(widget));
        else if (event->type() == QEvent::Leave) SetHint(widget->isWindow() ? std::string() : HintOf(widget->parentWidget()));
        return false;
    }
};

void InstallTracker()
{
    static HintTracker* tracker = nullptr;
    if (tracker || !QCoreApplication::instance()) return;
    tracker = new HintTracker;
    tracker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
    // The application object deletes the tracker as its child; the cleared pointer lets a later
    // application object get a new one.
    QObject::connect(tracker, &QObject::destroyed, [] { tracker = nullptr; });
}

} // namespace

const std::string& ApplicationHint() { return State().hint; }

const THintHandler& ApplicationOnHint() { return State().onHint; }

void SetApplicationOnHint(THintHandler handler)
{
    InstallTracker();
    State().onHint = std::move(handler);
}
