/*
 * Forwards paint and mouse events to the owner's callbacks, with positions rounded to whole pixels
 * of the box.
 */
#include "paint_box.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*)
{
    // Calling an empty std::function throws, so callbacks not set are skipped.
    if (!OnPaint) return;
    QPainter painter(this);
    OnPaint(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(event->button(), event->buttons(), at.x(), at.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Unless mouse tracking is on, Qt sends moves only while a button is held.
    if (OnMouseMove) OnMouseMove(event->buttons(), at.x(), at.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseUp) OnMouseUp(event->button(), at.x(), at.y());
}
