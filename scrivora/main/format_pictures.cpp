/*
 * Paints small button images with QPainter, so that no image files are needed. Each public
 * function starts from a pixmap made by Blank, draws on it in fixed pixel coordinates and returns
 * it by value. The coordinates fit the size given to Blank in the same function, so the two must
 * be changed together.
 */
#include "format_pictures.h"

#include "platform/color.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>
#include <utility>
#include <vector>

namespace {

QPixmap Blank(int width, int height, const QColor& fill = Qt::transparent)
{
    QPixmap picture(width, height);
    // A new QPixmap holds undefined pixels until it is filled.
    picture.fill(fill);
    return picture;
}

void DrawArrow(QPainter& painter, int left, bool pointsRight)
{
    // A filled triangle 5 wide and 9 high, centred vertically in 13 rows.
    const QPolygon right({QPoint(left, 2), QPoint(left + 4, 6), QPoint(left, 10)});
    const QPolygon leftward({QPoint(left + 4, 2), QPoint(left, 6), QPoint(left + 4, 10)});
    painter.drawPolygon(pointsRight ? right : leftward);
}

} // namespace

QPixmap FontLettersPicture()
{
    QPixmap picture = Blank(24, 24);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Times New Roman"));
    // A size in pixels keeps the letters within the 24 by 24 picture whatever the screen's
    // resolution.
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    // The points are the left ends of the baselines, so the letters step down to the right by 5
    // pixels each.
    const std::vector<std::pair<QPoint, TColor>> letters = {
        {QPoint(0, 12), clRed}, {QPoint(8, 17), clGreen}, {QPoint(15, 22), clBlue}};
    const char* const texts[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        painter.setPen(ToQColor(letters[i].second));
        painter.drawText(letters[i].first, QString::fromLatin1(texts[i]));
    }
    return picture;
}

QPixmap ExitDoorPicture()
{
    QPixmap picture = Blank(18, 18);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(clOlive));
    painter.drawRect(2, 1, 8, 15);                   // the door frame
    painter.setBrush(ToQColor(clMaroon));
    // Drawn over the frame, with which it shares the left edge; the free edge at column 7 sits
    // lower, which makes the door look open.
    painter.drawPolygon(QPolygon({QPoint(2, 1), QPoint(7, 3), QPoint(7, 17), QPoint(2, 16)}));
    painter.setPen(QPen(ToQColor(clGreen), 2));
    painter.drawLine(9, 9, 16, 9);                   // the arrow's shaft
    // Without an outline the head keeps its exact size; the pen set for the shaft would thicken it
    // by its 2 pixels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(clGreen));
    painter.drawPolygon(QPolygon({QPoint(13, 5), QPoint(17, 9), QPoint(13, 13)}));
    return picture;
}

QPixmap MoveArrowsPicture(int arrows, bool pointsRight)
{
    QPixmap picture = Blank(13, 13);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    // One arrow takes columns 4 to 8 of 13, which centres it. Any other number gives two, in
    // columns 1 to 5 and 7 to 11.
    if (arrows == 1) {
        DrawArrow(painter, 4, pointsRight);
    } else {
        DrawArrow(painter, 1, pointsRight);
        DrawArrow(painter, 7, pointsRight);
    }
    return picture;
}

QPixmap HeaderRulePicture(int style)
{
    QPixmap picture = Blank(19, 8, ToQColor(clSilver));
    QPainter painter(&picture);
    // Rows of black: one rule or two, one pixel apart.
    std::vector<std::pair<int, int>> rules;  // first row, thickness
    // Style 2 blackens row 2 and rows 4 to 5, leaving row 3 grey. Any number outside 0 to 2 is
    // drawn as style 3.
    switch (style) {
    case 0: rules = {{3, 1}}; break;
    case 1: rules = {{3, 2}}; break;
    case 2: rules = {{2, 1}, {4, 2}}; break;
    default: rules = {{2, 2}, {5, 1}}; break;
    }
    for (const auto& [row, thickness] : rules) painter.fillRect(1, row, 17, thickness, Qt::black);
    return picture;
}
