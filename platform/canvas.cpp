#include "canvas.h"

#include "pascal_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

// Enough for the fonts of any page; a canvas that meets more starts its list afresh.
constexpr std::size_t kMostFonts = 16;
// Enough for the distinct words of many pages; a font that meets more forgets its widths.
constexpr std::size_t kMostWidths = 16384;

// Eight bytes at a time: every text drawn or measured is looked at.
bool IsAscii(const std::string& text)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const char* at = text.data();
    const char* const end = at + text.size();
    for (std::uint64_t eight; end - at >= 8; at += 8) {
        std::memcpy(&eight, at, 8);
        if (eight & kHighBits) return false;
    }
    return std::all_of(at, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How a character (a grapheme) of a text outside ASCII is drawn: its own advance, and its one
// glyph in the font, or else the glyph runs Qt's layout gives it, with the glyphs of fallback
// fonts for what the font lacks, placed from the character's origin on the baseline.
struct CharacterGlyphs {
    double advance = 0;
    std::optional<quint32> glyph;
    QList<QGlyphRun> runs;
};

} // namespace

struct TCanvas::Character {
    std::size_t firstByte, endByte;
    const CharacterGlyphs* glyphs;
};

struct TCanvas::MeasuredFont {
    MeasuredFont(const TFont& font, const QPaintDevice* device)
        : name(font.Name()), height(font.Height()), style(font.Style()), pixelsPerInch(font.PixelsPerInch()),
          // Bound to the device so that it measures with the device's own font metrics.
          deviceFont(device ? QFont(font.ToQFont(), device) : font.ToQFont()), metrics(deviceFont)
    {
        advances.fill(-1);
        asciiGlyphs.fill(-1);
    }

    bool Is(const TFont& font) const
    {
        return font.Height() == height && font.Style() == style && font.PixelsPerInch() == pixelsPerInch &&
               font.Name() == name;
    }

    const QRawFont& Raw()
    {
        if (!raw) raw = QRawFont::fromFont(deviceFont);
        return *raw;
    }

    // The glyphs of an ASCII text, one a character, from those found before.
    QList<quint32> Glyphs(const std::string& text)
    {
        QList<quint32> indexes(static_cast<qsizetype>(text.size()));
        for (std::size_t i = 0; i < text.size(); ++i) {
            qint64& glyph = asciiGlyphs[static_cast<unsigned char>(text[i])];
            if (glyph < 0) glyph = Raw().glyphIndexesForString(QString(QLatin1Char(text[i]))).value(0);
            indexes[static_cast<qsizetype>(i)] = static_cast<quint32>(glyph);
        }
        return indexes;
    }

    const CharacterGlyphs& Character(const QString& character)
    {
        auto [known, fresh] = characters.try_emplace(character);
        if (fresh) known->second = LayOut(character);
        return known->second;
    }

    CharacterGlyphs LayOut(const QString& character)
    {
        CharacterGlyphs glyphs;
        glyphs.advance = metrics.horizontalAdvance(character);
        const QList<quint32> own = Raw().glyphIndexesForString(character);
        if (own.size() == 1 && own.front() != 0) {
            glyphs.glyph = own.front();
            return glyphs;
        }
        // Composed of several glyphs, or lacking in the font: as Qt's text drawing lays it out.
        QTextLayout layout(character, deviceFont);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QPointF origin(0, line.y() + line.ascent());
        for (QGlyphRun run : line.glyphRuns()) {
            QList<QPointF> points = run.positions();
            for (QPointF& point : points) point -= origin;
            run.setPositions(points);
            run.setFlags({});   // the run's underline is drawn under the whole text
            glyphs.runs.push_back(run);
        }
        return glyphs;
    }

    std::string name;
    std::int16_t height;
    TFontStyles style;
    int pixelsPerInch;
    QFont deviceFont;
    QFontMetricsF metrics;
    std::optional<QRawFont> raw;
    std::unordered_map<std::string, int> widths;
    std::array<double, 256> advances;
    std::array<qint64, 128> asciiGlyphs;
    std::unordered_map<QString, CharacterGlyphs> characters;
};

TCanvas::TCanvas(const QPaintDevice* measureDevice, int pixelsPerInch)
    : Font(pixelsPerInch), measureDevice_(measureDevice), measureDeviceDpi_(measureDevice ? measureDevice->logicalDpiY() : 0)
{
    Font.OnChange = [this] {
        current_ = nullptr;
        fontOnPainter_ = false;
    };
    Pen.OnChange = [this] { penOnPainter_ = false; };
}

TCanvas::~TCanvas() = default;

void TCanvas::SetPainter(QPainter* painter)
{
    painter_ = painter;
    fontOnPainter_ = false;
    penOnPainter_ = false;
}

// Every print job binds the canvas afresh: the fonts measured so far, and their widths, stay
// while the device measures as before.
void TCanvas::Rebind(const QPaintDevice* measureDevice, int pixelsPerInch)
{
    const int deviceDpi = measureDevice ? measureDevice->logicalDpiY() : 0;
    if (measureDevice != measureDevice_ || deviceDpi != measureDeviceDpi_ || pixelsPerInch != Font.PixelsPerInch())
        fonts_.clear();
    measureDevice_ = measureDevice;
    measureDeviceDpi_ = deviceDpi;
    Font.SetPixelsPerInch(pixelsPerInch);
    Font.OnChange();
}

TCanvas::MeasuredFont& TCanvas::Measured()
{
    if (current_) return *current_;
    for (const auto& font : fonts_)
        if (font->Is(Font)) return *(current_ = font.get());
    if (fonts_.size() >= kMostFonts) fonts_.clear();
    fonts_.push_back(std::make_unique<MeasuredFont>(Font, measureDevice_));
    return *(current_ = fonts_.back().get());
}

void TCanvas::ApplyFont(MeasuredFont& font)
{
    if (!fontOnPainter_) {
        painter_->setFont(font.deviceFont);
        fontOnPainter_ = true;
    }
    painter_->setPen(ToQColor(Font.Color()));
    penOnPainter_ = false;
}

void TCanvas::FillBackground(double x, double y, double width, double height)
{
    if (background_ == TBackgroundMode::Opaque && Brush.Style() == TBrushStyle::bsSolid)
        painter_->fillRect(QRectF(x, y, width, height), ToQColor(Brush.Color()));
}

namespace {

// The raster engine (the screen) and the PDF engine (every print) take glyph runs as they
// come, without laying the text out again.
bool TakesGlyphRuns(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::Pdf);
}

} // namespace

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    if (!painter_ || text.empty()) return;
    MeasuredFont& font = Measured();
    if (TakesGlyphRuns(*painter_) && background_ == TBackgroundMode::Transparent) {
        // Each character at the running sum of the advances, as laying the text out places it.
        const bool ascii = IsAscii(text);
        MeasureStarts(text, ascii, x);
        if (ascii) DrawGlyphRun(font, y, text);
        else DrawCharacterRun(font, y);
        return;
    }
    DrawText(font, x, y, TextToQt(text));
}

void TCanvas::DrawText(MeasuredFont& font, int x, int y, const QString& text)
{
    FillBackground(x, y, font.metrics.horizontalAdvance(text), font.metrics.height());
    ApplyFont(font);
    painter_->drawText(QPointF(x, y + font.metrics.ascent()), text);
}

void TCanvas::TextOutAt(int x, int y, const std::string& text, const std::vector<int>& offsets)
{
    if (!painter_ || text.empty()) return;
    if (!TakesGlyphRuns(*painter_) || background_ == TBackgroundMode::Opaque) {
        DrawCharacters(x, y, text, offsets);
        return;
    }
    positions_.resize(text.size() + 1);
    for (std::size_t i = 0; i <= text.size(); ++i) positions_[i] = x + offsets[i];
    MeasuredFont& font = Measured();
    if (IsAscii(text)) {
        DrawGlyphRun(font, y, text);
        return;
    }
    SplitCharacters(font, text);
    DrawCharacterRun(font, y);
}

// Each character written on its own at its offset, for an engine that lays text out itself.
void TCanvas::DrawCharacters(int x, int y, const std::string& text, const std::vector<int>& offsets)
{
    MeasuredFont& font = Measured();
    if (IsAscii(text)) {
        for (std::size_t i = 0; i < text.size(); ++i) DrawText(font, x + offsets[i], y, QString(QLatin1Char(text[i])));
        return;
    }
    SplitCharacters(font, text);
    for (const Character& character : characters_)
        DrawText(font, x + offsets[character.firstByte], y,
                 TextToQt(std::string_view(text).substr(character.firstByte, character.endByte - character.firstByte)));
}

// Splits a text that is not all ASCII into its characters as it is shown: graphemes of its
// UTF-8 or Windows-1252 decoding, each with the bytes that hold it.
void TCanvas::SplitCharacters(MeasuredFont& font, const std::string& text)
{
    const QString shown = TextToQt(text);
    // Windows-1252 spends a byte on each character; UTF-8 one to four, four on a pair of
    // UTF-16 units. A UTF-8 text cut inside its last character shows what comes before it.
    const bool bytePerUnit = static_cast<std::size_t>(shown.size()) == text.size();
    if (font.characters.size() >= kMostWidths) font.characters.clear();
    characters_.clear();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    // Qt drops the byte order mark that begins a UTF-8 text: it goes with the first character.
    std::size_t byte = !bytePerUnit && text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype unit = 0; unit < shown.size();) {
        qsizetype end = graphemes.toNextBoundary();
        if (end <= unit) end = shown.size();
        const std::size_t first = characters_.empty() ? 0 : byte;
        if (bytePerUnit) byte = static_cast<std::size_t>(end);
        else
            for (qsizetype u = unit; u < end && byte < text.size();) {
                const std::size_t length = Utf8CharLength(static_cast<unsigned char>(text[byte]));
                u += length == 4 ? 2 : 1;
                byte = std::min(byte + length, text.size());
            }
        characters_.push_back({first, byte, &font.Character(shown.mid(unit, end - unit))});
        unit = end;
    }
}

// The ASCII text's glyphs at positions_, with the underline and strike-out.
void TCanvas::DrawGlyphRun(MeasuredFont& font, int y, const std::string& text)
{
    const QRawFont& raw = font.Raw();
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(font.Glyphs(text));
    QList<QPointF> points(static_cast<qsizetype>(text.size()));
    const double baseline = y + font.metrics.ascent();
    for (std::size_t i = 0; i < text.size(); ++i) points[static_cast<qsizetype>(i)] = QPointF(positions_[i], baseline);
    run.setPositions(points);
    ApplyFont(font);
    painter_->drawGlyphRun(QPointF(0, 0), run);
    DrawTextLines(font, baseline);
}

// The characters SplitCharacters last found, each at the position of its first byte: those
// the font has in one run, the others with the glyphs of their own layout; then the
// underline and strike-out.
void TCanvas::DrawCharacterRun(MeasuredFont& font, int y)
{
    QList<quint32> indexes;
    QList<QPointF> points;
    const double baseline = y + font.metrics.ascent();
    for (const Character& character : characters_)
        if (character.glyphs->glyph) {
            indexes.push_back(*character.glyphs->glyph);
            points.push_back(QPointF(positions_[character.firstByte], baseline));
        }
    ApplyFont(font);
    if (!indexes.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(font.Raw());
        run.setGlyphIndexes(indexes);
        run.setPositions(points);
        painter_->drawGlyphRun(QPointF(0, 0), run);
    }
    for (const Character& character : characters_)
        for (const QGlyphRun& own : character.glyphs->runs)
            painter_->drawGlyphRun(QPointF(positions_[character.firstByte], baseline), own);
    DrawTextLines(font, baseline);
}

// The underline and strike-out of a run, up to where the text after it begins (the last
// position).
void TCanvas::DrawTextLines(MeasuredFont& font, double baseline)
{
    const double left = positions_.front(), width = positions_.back() - left;
    // At least one pixel of the device drawn on: a preview shows the page at a fraction of
    // the printer's resolution, and a thinner line falls between its pixel rows.
    const double scale = std::abs(painter_->deviceTransform().m22());
    const double thickness = std::max({font.metrics.lineWidth(), 1.0, scale > 0 ? 1.0 / scale : 1.0});
    const QColor color = ToQColor(Font.Color());
    if (font.deviceFont.underline())
        painter_->fillRect(QRectF(left, baseline + font.metrics.underlinePos(), width, thickness), color);
    if (font.deviceFont.strikeOut())
        painter_->fillRect(QRectF(left, baseline - font.metrics.strikeOutPos(), width, thickness), color);
}

void TCanvas::ApplyPen()
{
    if (penOnPainter_) return;
    painter_->setPen(Pen.ToQPen());
    penOnPainter_ = true;
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (painter_) {
        ApplyPen();
        painter_->drawLine(penPos_, to);
    }
    penPos_ = to;
}

int TCanvas::TextWidth(const std::string& text)
{
    if (text.empty()) return 0;
    MeasuredFont& font = Measured();
    // The characters are set side by side, without pair kerning: the width of an ASCII text
    // is the sum of its characters' own advances, where TextOut puts the text after it.
    if (IsAscii(text)) {
        double advance = 0;
        for (const char c : text) {
            const double known = font.advances[static_cast<unsigned char>(c)];
            advance += known >= 0 ? known : CharAdvance(static_cast<unsigned char>(c));
        }
        return static_cast<int>(std::lround(advance));
    }
    const auto known = font.widths.find(text);
    if (known != font.widths.end()) return known->second;
    if (font.widths.size() >= kMostWidths) font.widths.clear();
    const int width = static_cast<int>(std::lround(TextAdvance(text)));
    font.widths.emplace(text, width);
    return width;
}

// What the characters' own advances add up to: where TextOut puts the text after it.
double TCanvas::TextAdvance(const std::string& text)
{
    if (text.empty()) return 0.0;
    MeasureStarts(text, IsAscii(text), 0);
    return positions_.back();
}

void TCanvas::CharacterOffsets(const std::string& text, std::vector<int>& offsets)
{
    MeasureStarts(text, IsAscii(text), 0);
    offsets.resize(text.size() + 1);
    for (std::size_t i = 0; i <= text.size(); ++i) offsets[i] = static_cast<int>(std::lround(positions_[i]));
}

// Where the character of each byte begins, from origin, into positions_: the running sum of
// the characters' own advances, shared by the bytes of one character; the entry one past the
// text is where the text after it begins.
void TCanvas::MeasureStarts(const std::string& text, bool ascii, int origin)
{
    positions_.resize(text.size() + 1);
    double advance = 0;
    if (ascii) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            positions_[i] = origin + advance;
            advance += CharAdvance(static_cast<unsigned char>(text[i]));
        }
    } else {
        SplitCharacters(Measured(), text);
        std::size_t byte = 0;
        for (const Character& character : characters_) {
            for (; byte < character.endByte; ++byte) positions_[byte] = origin + advance;
            advance += character.glyphs->advance;
        }
        for (; byte < text.size(); ++byte) positions_[byte] = origin + advance;
    }
    positions_[text.size()] = origin + advance;
}

double TCanvas::CharAdvance(unsigned char c)
{
    double& advance = Measured().advances[c];
    if (advance < 0) advance = Measured().metrics.horizontalAdvance(TextToQt(std::string(1, static_cast<char>(c))));
    return advance;
}

int TCanvas::TextHeight(const std::string&)
{
    return static_cast<int>(std::lround(Measured().metrics.height()));
}
