#include "vyx_bmp.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kEmptySize = 32;
}

TVyxBmp::TVyxBmp(QWidget* parent) : QWidget(parent)
{
    // The control paints every pixel of its area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kEmptySize, kEmptySize);
}

void TVyxBmp::SetBitMap(const QImage& bitmap)
{
    bitMap_ = bitmap;
    const int height = bitMap_.height() == 0 ? kEmptySize : bitMap_.height();
    const int width = bitMap_.width() == 0 ? kEmptySize : bitMap_.width();
    resize(width, height);
    update();
}

void TVyxBmp::SetTransparentColor(TColor color)
{
    if (color == transparentColor_) return;
    transparentColor_ = color;
    update();
}

void TVyxBmp::SetStretch(bool stretch)
{
    if (stretch == stretch_) return;
    stretch_ = stretch;
    update();
}

void TVyxBmp::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

// The picture's area `source` with every pixel of the transparent colour replaced by the
// control's colour, through a mask made from that colour. Whatever of the work picture lies
// outside `source` keeps the control's colour.
QImage TVyxBmp::TransparentCopy(const QRect& source) const
{
    QImage work(bitMap_.size(), QImage::Format_RGB32);
    work.fill(ToQColor(color_));
    const QImage opaque = bitMap_.convertToFormat(QImage::Format_RGB32);
    QPixmap picture = QPixmap::fromImage(opaque);
    picture.setMask(QBitmap::fromImage(
        opaque.createMaskFromColor(ToQColor(transparentColor_).rgb(), Qt::MaskInColor)));
    QPainter painter(&work);
    painter.drawPixmap(source, picture, source);
    return work;
}

void TVyxBmp::paintEvent(QPaintEvent*)
{
    if (bitMap_.height() <= 0) {
        QPainter(this).fillRect(rect(), Qt::white);
        return;
    }
    // Without stretching the control snaps back to its picture's size.
    if (!stretch_ && size() != bitMap_.size()) resize(bitMap_.size());
    const QRect pictureRect(QPoint(0, 0), bitMap_.size());
    const QRect target = stretch_ ? rect() : pictureRect;
    QPainter painter(this);
    if (transparentColor_ >= 0) {
        const QImage work = TransparentCopy(stretch_ ? rect().intersected(pictureRect) : pictureRect);
        if (stretch_)
            painter.drawImage(target, work);
        else
            painter.drawImage(QPoint(0, 0), work);
    } else if (stretch_) {
        painter.drawImage(target, bitMap_);
    } else {
        painter.drawImage(QPoint(0, 0), bitMap_);
    }
}
