#pragma once
// The class library's one-line edit: a line edit whose Font (with its colour) is a TFont.
#include "graphics_objects.h"

#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text = {}, QWidget* parent = nullptr);

    // Every change shows in the edit at once.
    TFont Font;

private:
    void ApplyFont();
};
