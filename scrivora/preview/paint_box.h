#pragma once
// A control that draws nothing itself: its owner paints it in OnPaint and hears its mouse.
#include <QWidget>
#include <functional>

class QPainter;

class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter& painter)> OnPaint;
    // Button is the one pressed; buttons are all held, this one included. X, Y in the box.
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, int X, int Y)> OnMouseDown;
    std::function<void(Qt::MouseButtons buttons, int X, int Y)> OnMouseMove;
    std::function<void(Qt::MouseButton button, int X, int Y)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
