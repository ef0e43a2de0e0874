#pragma once
// A captioned panel that shows a sample of its font. The font itself is what counts: the
// listing pages draw with it.
#include "platform/graphics_objects.h"

#include <QLabel>

class TSamplePanel : public QLabel {
    Q_OBJECT
public:
    explicit TSamplePanel(const QString& caption, QWidget* parent = nullptr);

    TFont Font;

private:
    void ShowFont();
};
