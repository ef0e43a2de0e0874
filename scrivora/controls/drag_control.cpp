/*
 * Runs a drag from press to release on one panel. Qt keeps sending mouse events to the pressed
 * panel, so each step looks up the control under the pointer and asks it for an answer. The last
 * answer sets the cursor and decides the drop. The override cursor set at the press must be
 * restored once, by the drop or by the destructor.
 */
#include "scrivora/controls/drag_control.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

TDragTarget* DragTargetAt(QPoint global)
{
    // Climbs the parents, so a plain child inside a drop target counts as that target.
    for (QWidget* widget = QApplication::widgetAt(global); widget; widget = widget->parentWidget())
        if (auto* target = dynamic_cast<TDragTarget*>(widget)) return target;
    return nullptr;
}

}  // namespace

TDragPanel::TDragPanel(QWidget* parent) : TPanel(parent) {}

TDragPanel::~TDragPanel()
{
    if (dragging_) QApplication::restoreOverrideCursor();
}

void TDragPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || dragging_) return TPanel::mousePressEvent(event);
    dragging_ = true;
    accepted_ = false;
    target_ = nullptr;
    QApplication::setOverrideCursor(QCursor(dragCursor_));
    DragTo(event->globalPosition().toPoint());
}

void TDragPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return TPanel::mouseMoveEvent(event);
    DragTo(event->globalPosition().toPoint());
}

void TDragPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) return TPanel::mouseReleaseEvent(event);
    Drop(event->globalPosition().toPoint());
}

bool TDragPanel::AskTarget(TDragTarget& target, QPoint global, TDragState state)
{
    if (!target.OnDragOver) return false;
    const QPoint at = target.DragClient().mapFromGlobal(global);
    bool accept = true;
    target.OnDragOver(target.DragControl(), *this, at.x(), at.y(), state, accept);
    return accept;
}

void TDragPanel::DragTo(QPoint global)
{
    TDragTarget* target = DragTargetAt(global);
    if (target != target_) {
        if (target_) AskTarget(*target_, global, dsDragLeave);
        target_ = target;
        // Entering asks at once, so accepted_ belongs to the new target_ and not to the one just
        // left; no target means refused.
        accepted_ = target_ && AskTarget(*target_, global, dsDragEnter);
    } else {
        accepted_ = target_ && AskTarget(*target_, global, dsDragMove);
    }
    ShowCursor(accepted_);
}

void TDragPanel::Drop(QPoint global)
{
    TDragTarget* target = target_;
    // The state is copied and cleared first, so the handlers called below find no drag running.
    // The answer to dsDragLeave is ignored.
    const bool accepted = accepted_;
    dragging_ = false;
    target_ = nullptr;
    accepted_ = false;
    QApplication::restoreOverrideCursor();
    if (!target) return;
    AskTarget(*target, global, dsDragLeave);
    if (!accepted || !target->OnDragDrop) return;
    const QPoint at = target->DragClient().mapFromGlobal(global);
    target->OnDragDrop(target->DragControl(), *this, at.x(), at.y());
}

void TDragPanel::ShowCursor(bool accepted)
{
    QApplication::changeOverrideCursor(QCursor(accepted ? dragCursor_ : Qt::ForbiddenCursor));
}
