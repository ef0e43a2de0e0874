#pragma once
// A picture control: shows a bitmap, optionally stretched to the control, with one colour of
// the bitmap optionally drawn as the control's own colour (a transparent colour).
#include "platform/color.h"

#include <QImage>
#include <QWidget>

class TVyxBmp : public QWidget {
    Q_OBJECT
public:
    explicit TVyxBmp(QWidget* parent = nullptr);

    const QImage& BitMap() const { return bitMap_; }
    // Takes a copy and sizes the control to it (32 by 32 for an empty picture).
    void SetBitMap(const QImage& bitmap);

    // A negative value (-1 or a system colour) means no transparency.
    TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(TColor color);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    // The colour shown where the picture has its transparent colour; the form's face colour
    // unless set.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage TransparentCopy(const QRect& source) const;

    QImage bitMap_;
    TColor transparentColor_ = -1;
    bool stretch_ = false;
    TColor color_ = clBtnFace;
};
