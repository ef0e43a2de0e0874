/*
 * Keeps the switch in an event filter on the application object, which swallows ToolTip events
 * while the switch is off. The first call that finds an application object, read or write, creates
 * the filter.
 */
#include "application_hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class HintFilter : public QObject {
public:
    bool show = true;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return !show && event->type() == QEvent::ToolTip; }
};

HintFilter* Filter()
{
    static HintFilter* filter = nullptr;
    if (!filter && QCoreApplication::instance()) {
        filter = new HintFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        QObject::connect(filter, &QObject::destroyed, [] { filter = nullptr; });
    }
    return filter;
}

} // namespace

void SetApplicationShowHint(bool show)
{
    if (auto* filter = Filter()) filter->show = show;
}

bool ApplicationShowHint()
{
    auto* filter = Filter();
    // With no application object there is no filter, and hints count as shown.
    return !filter || filter->show;
}
