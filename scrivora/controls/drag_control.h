#pragma once
// The class library's automatic drag and drop between controls of one program: pressing the
// mouse on a drag source starts a drag; while the mouse moves, the control under it is asked
// through OnDragOver whether it accepts the source there; releasing the mouse over a control
// that accepted drops the source on it (OnDragDrop). x and y are in the client coordinates of
// the control under the mouse.
#include "scrivora/controls/panel.h"

#include <QCursor>

#include <cstdint>
#include <functional>

enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

using TDragOverEvent = std::function<void(QWidget& sender, QObject& source, int x, int y,
                                          TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(QWidget& sender, QObject& source, int x, int y)>;

class TDragTarget {
public:
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;

    // The control itself and the widget whose coordinates the events give.
    virtual QWidget& DragControl() = 0;
    virtual QWidget& DragClient() { return DragControl(); }

protected:
    ~TDragTarget() = default;
};

// A panel that starts a drag of itself when the mouse is pressed on it (the automatic drag
// mode), showing DragCursor while the control under the mouse accepts it and the no-drop
// cursor while it refuses.
class TDragPanel : public TPanel, public TDragTarget {
    Q_OBJECT
public:
    explicit TDragPanel(QWidget* parent = nullptr);
    ~TDragPanel() override;

    Qt::CursorShape DragCursor() const { return dragCursor_; }
    void SetDragCursor(Qt::CursorShape cursor) { dragCursor_ = cursor; }

    QWidget& DragControl() override { return *this; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DragTo(QPoint global);
    // Ends the drag: the control under the mouse is left, then gets the drop if it accepted.
    void Drop(QPoint global);
    void ShowCursor(bool accepted);
    // Asks the target whether it accepts the source; false when it has no handler.
    bool AskTarget(TDragTarget& target, QPoint global, TDragState state);

    Qt::CursorShape dragCursor_ = Qt::SplitHCursor;
    bool dragging_ = false;
    bool accepted_ = false;
    TDragTarget* target_ = nullptr;
};
