// Draws the pictures of the main window, the about box and the lists into resources/main/.
// Built and run by tools/draw_pictures.sh; the PNG files it writes are kept in the tree.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace {

const QColor kPurple(128, 0, 128);  // the transparent colour of the logo and about picture
// Set by main before the first Save. The directory must exist already, since saving an image does
// not create it.
QString outputDirectory;

// Draws one picture in memory and writes it as name.png. The callback runs before Save returns, so
// it may capture the caller's locals.
void Save(const char* name, QSize size, const std::function<void(QPainter&)>& draw,
          QColor background = Qt::transparent, bool smooth = true)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill comes before any drawing.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    draw(painter);
    // Painting has to be finished before the image is written out.
    painter.end();
    image.save(outputDirectory + "/" + name + ".png");
}

// Text smoothing is a matter of the font and not of the painter's Antialiasing hint, so pictures
// with hard edges need smooth set to false here as well.
QFont Face(const char* family, int pixels, bool bold, bool smooth = true)
{
    QFont font(family);
    // Pixels rather than points keep the letters the same size whatever the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (!smooth) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A sheet with its top right corner folded over. Callers pass coordinates ending in .5 because a
// pen 1 wide is centred on them: a line at 1.5 fills the pixel from 1 to 2 instead of smearing
// over two. The pen and brush stay changed afterwards, so callers set their own before drawing on.
void Page(QPainter& p, QRectF r, QColor paper = Qt::white)
{
    // For a sheet 12 wide at x 2.5 the fold is 4, so the cut runs from x 10.5 at the top to the
    // right edge at 14.5, 4 lower.
    const qreal fold = r.width() / 3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(paper);
    p.drawPath(path);
    // The path leaves the corner out; these two lines add the flap.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Lines that stand for text. Every third one is cut to 0.6 of the width, like the end of a
// paragraph: with width 12 the lengths go 12, 12, 7.2, 12, 12.
void TextLines(QPainter& p, qreal left, qreal top, qreal width, int count, qreal step,
               QColor colour = QColor(40, 40, 160))
{
    p.setPen(QPen(colour, 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(left + width * (i % 3 == 2 ? 0.6 : 1.0), top + i * step));
}

// The tick fills a square of the given size whose top left corner is at. With at (2.5, 2.5) and
// size 3.5 it runs from (2.5, 4.25) down to about (3.67, 6) and up to (6, 2.5).
void Tick(QPainter& p, QPointF at, qreal size, QColor colour)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{at + QPointF(0, size / 2), at + QPointF(size / 3, size), at + QPointF(size, 0)});
}

void DrawIcon()
{
    Save("scriva_icon", {32, 32}, [](QPainter& p) {
        Page(p, QRectF(5.5, 2.5, 20, 27));
        TextLines(p, 9, 12, 12, 5, 3.5);
        // A quill across the page.
        QPainterPath quill;
        // Two curves, one down to the tip at (13, 24) and one back to the start, enclose the
        // feather; the separate line below carries the tip on to (11, 28).
        quill.moveTo(29, 3);
        quill.cubicTo(22, 6, 16, 14, 13, 24);
        quill.cubicTo(19, 17, 25, 12, 29, 3);
        p.setPen(QPen(QColor(90, 40, 0), 1));
        p.setBrush(QColor(200, 140, 40));
        p.drawPath(quill);
        p.drawLine(QPointF(13, 24), QPointF(11, 28));
    });
}

// In these pictures later shapes cover earlier ones, so the order of the calls decides what lies
// in front.
void DrawToolBar()
{
    const QSize size(20, 20);
    Save("open_button", size, [](QPainter& p) {
        p.setPen(QPen(QColor(110, 80, 0), 1));
        p.setBrush(QColor(230, 190, 60));
        p.drawRect(QRectF(1.5, 5.5, 15, 11));
        p.drawRect(QRectF(1.5, 3.5, 6, 2));
        p.setBrush(QColor(250, 220, 110));
        // The front of the folder leans to the right and covers the lower part of its back.
        p.drawPolygon(QPolygonF{{4.5, 9.5}, {19.5, 9.5}, {16.5, 16.5}, {1.5, 16.5}});
        p.setPen(QPen(QColor(0, 120, 0), 1.5));
        p.drawLine(QPointF(14, 6), QPointF(17, 2));
        p.drawLine(QPointF(17, 2), QPointF(19, 5));
    });
    Save("format_button", size, [](QPainter& p) {
        p.setFont(Face("DejaVu Serif", 15, true));
        p.setPen(QColor(180, 0, 0));
        p.drawText(QRectF(0, 0, 12, 18), Qt::AlignCenter, "A");
        p.setPen(QColor(0, 0, 170));
        p.setFont(Face("DejaVu Serif", 11, true));
        // This box starts at x 9 while the one for the capital ends at 12, so the small letter may
        // lie over it.
        p.drawText(QRectF(9, 6, 11, 14), Qt::AlignCenter, "a");
        p.setPen(QPen(QColor(0, 130, 0), 2));
        p.drawLine(QPointF(1, 18.5), QPointF(19, 18.5));
    });
    Save("print_button", size, [](QPainter& p) {
        Page(p, QRectF(5.5, 1.5, 9, 8));
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(190, 190, 190));
        // Drawn after the sheet, whose foot at 9.5 disappears behind the body that starts at 8.5.
        // The lower sheet comes later and so lies in front.
        p.drawRoundedRect(QRectF(1.5, 8.5, 17, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 13.5, 11, 5));
        TextLines(p, 6, 15.5, 8, 2, 2, QColor(40, 40, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 170, 0));
        p.drawEllipse(QRectF(15, 10, 2, 2));
    });
    Save("preview_button", size, [](QPainter& p) {
        Page(p, QRectF(2.5, 1.5, 12, 16));
        TextLines(p, 4.5, 6.5, 7, 4, 2.5);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        // An alpha of 200 leaves the page and its lines faintly visible through the lens.
        p.setBrush(QColor(180, 220, 255, 200));
        p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
        p.setPen(QPen(QColor(90, 50, 10), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The lens has its centre at 12 and radius 3.5, so its rim on the diagonal is near 14.5
        // and the handle starts just outside it.
        p.drawLine(QPointF(15, 15), QPointF(18.5, 18.5));
    });
    Save("select_button", size, [](QPainter& p) {
        for (int row = 0; row < 3; ++row) {
            // Set again in each row, because Tick and TextLines leave their own pen behind.
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            // Boxes 5 high at a step of 6 start at 1.5, 7.5 and 13.5, so the last ends at 18.5,
            // inside the 20 pixels.
            p.drawRect(QRectF(1.5, 1.5 + row * 6, 5, 5));
            Tick(p, QPointF(2.5, 2.5 + row * 6), 3.5, QColor(0, 140, 0));
            // One line needs no step; 4 is the middle of the box, which runs from 1.5 to 6.5.
            TextLines(p, 9, 4 + row * 6, 10, 1, 0);
        }
    });
    Save("clear_button", size, [](QPainter& p) {
        for (int row = 0; row < 3; ++row) {
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 1.5 + row * 6, 5, 5));
            TextLines(p, 9, 4 + row * 6, 10, 1, 0);
        }
        // The cross comes after the rows so that it lies over their lines.
        p.setPen(QPen(QColor(200, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(18, 18));
        p.drawLine(QPointF(18, 11), QPointF(11, 18));
    });
    Save("copy_button", size, [](QPainter& p) {
        Page(p, QRectF(1.5, 1.5, 10, 13));
        TextLines(p, 3.5, 5.5, 5, 3, 2.5);
        // The second sheet sits 7 to the right and 4 down, and its white paper hides what it
        // covers of the first.
        Page(p, QRectF(8.5, 5.5, 10, 13));
        TextLines(p, 10.5, 9.5, 5, 3, 2.5);
    });
}

// A round badge with one letter. Circle and text box are both centred on (8, 8), which keeps the
// letter in the middle.
void Badge(const char* name, QColor fill, const char* letter, QColor ink = Qt::white)
{
    Save(name, {16, 16}, [=](QPainter& p) {
        // A factor of 160 divides the brightness by 1.6, so the rim is a darker shade of whatever
        // fill is passed.
        p.setPen(QPen(fill.darker(160), 1));
        p.setBrush(fill);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(ink);
        p.setFont(Face("DejaVu Sans", 10, true));
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, letter);
    });
}

void DrawGlyphs()
{
    Save("unit_glyph", {16, 16}, [](QPainter& p) {
        Page(p, QRectF(2.5, 0.5, 11, 15));
        TextLines(p, 4.5, 6.5, 6, 4, 2.5);
    });
    Save("form_glyph", {16, 16}, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(0.5, 1.5, 15, 13));
        p.setBrush(QColor(0, 0, 128));
        // The caption strip shares the left edge, top and width of the window drawn before it, so
        // their outlines fall together.
        p.drawRect(QRectF(0.5, 1.5, 15, 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 6.5, 7, 2));
        p.drawRect(QRectF(2.5, 10.5, 4, 2));
        p.drawRect(QRectF(8.5, 10.5, 5, 2));
    });
    Badge("function_glyph", QColor(0, 140, 60), "f");
    Badge("procedure_glyph", QColor(30, 90, 200), "P");
    Badge("constructor_glyph", QColor(230, 160, 0), "+", Qt::black);
    Badge("destructor_glyph", QColor(200, 30, 30), "-");
}

void DrawLogo()
{
    // Pixels of the transparent colour show the window's face; the lettering stays hard-edged
    // so that no blended pixel keeps a purple tint.
    Save("logo", {265, 31}, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(Face("DejaVu Serif", 24, true, false));
        p.setPen(QColor(0, 0, 120));
        p.drawText(QRect(2, 0, 150, 31), Qt::AlignLeft | Qt::AlignVCenter, "Scrivora");
        p.setFont(Face("DejaVu Sans", 11, false, false));
        p.setPen(QColor(0, 0, 0));
        // Both captions are aligned right in boxes of the same left edge and width, so their ends
        // line up.
        p.drawText(QRect(140, 1, 124, 15), Qt::AlignRight | Qt::AlignVCenter, "Delphi project");
        p.drawText(QRect(140, 15, 124, 15), Qt::AlignRight | Qt::AlignVCenter, "documenter");
        p.setPen(QColor(128, 0, 0));
        p.drawLine(136, 4, 136, 26);
    }, kPurple, false);
}

void DrawAbout()
{
    // Uses the same hard edges and background as the logo, for the same reason.
    Save("about", {259, 91}, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0, 0, 120));
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(6, 6, 48, 60);
        p.setPen(QColor(40, 40, 160));
        // The pattern of TextLines in whole pixels: eight lines from y 16 to 58, of which the
        // third and sixth stop at x 34 instead of 48. All stay inside the sheet, which ends at x
        // 54 and y 66.
        for (int i = 0; i < 8; ++i) p.drawLine(12, 16 + i * 6, i % 3 == 2 ? 34 : 48, 16 + i * 6);
        p.setFont(Face("DejaVu Serif", 26, true, false));
        p.setPen(QColor(0, 0, 120));
        p.drawText(QRect(64, 2, 190, 36), Qt::AlignLeft | Qt::AlignVCenter, "Scrivora");
        p.setFont(Face("DejaVu Sans", 11, false, false));
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRect(64, 38, 190, 15), Qt::AlignLeft | Qt::AlignVCenter, "Listings of Delphi projects");
        p.drawText(QRect(64, 54, 190, 15), Qt::AlignLeft | Qt::AlignVCenter, "Version 1.0");
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(6, 72, 248, 15), Qt::AlignLeft | Qt::AlignVCenter, "Kelvane, Incorporated");
    }, kPurple, false);
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and text drawing need the application object, so it is created before any picture.
    QGuiApplication application(argc, argv);
    // Without an argument the path is relative to the working directory, so the program then has
    // to start from the directory that holds resources.
    outputDirectory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/main");
    DrawIcon();
    DrawToolBar();
    DrawGlyphs();
    DrawLogo();
    DrawAbout();
    return 0;
}
