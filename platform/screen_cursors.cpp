/*
 * Keeps one process-wide map from numbers to cursors, and builds cursors from picture files whose
 * hot spot is read from the file's own text.
 */
#include "screen_cursors.h"

#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <map>

namespace {

std::map<int, QCursor>& Cursors()
{
    static std::map<int, QCursor> cursors;
    return cursors;
}

// The hot spot in an XPM header "width height colours characters [x y]".
QPoint HotSpot(const QString& path, QSize size)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Matches only a quoted string of exactly six numbers, so a four-number header falls
        // through to the centre: "32 32 2 1 5 7" gives (5, 7), while a 32 by 32 picture without
        // the last pair gives (16, 16).
        static const QRegularExpression header(QStringLiteral("\"\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s*\""));
        const QRegularExpressionMatch match = header.match(QString::fromLatin1(file.readAll()));
        if (match.hasMatch()) return QPoint(match.captured(5).toInt(), match.captured(6).toInt());
    }
    return QPoint(size.width() / 2, size.height() / 2);
}

} // namespace

void SetScreenCursor(int index, const QCursor& cursor) { Cursors()[index] = cursor; }

QCursor ScreenCursor(int index)
{
    // Looked up with find(), since [] would add an entry for an unknown number.
    const auto found = Cursors().find(index);
    return found == Cursors().end() ? QCursor(Qt::ArrowCursor) : found->second;
}

QCursor LoadCursorResource(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    const QPoint hotSpot = HotSpot(path, picture.size());
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}
