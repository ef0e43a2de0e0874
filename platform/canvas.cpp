#include "canvas.h"

#include "pascal_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

// Enough for the fonts of any page; a canvas that meets more starts its list afresh.
constexpr std::size_t kMostFonts = 16;
// Enough for the distinct words of many pages; a font that meets more forgets its widths.
constexpr std::size_t kMostWidths = 16384;

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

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

    bool FixedPitch()
    {
        if (!fixedPitch) fixedPitch = QFontInfo(deviceFont).fixedPitch();
        return *fixedPitch;
    }

    // The glyphs of the text, one a character; an ASCII text's from those found before.
    QList<quint32> Glyphs(const std::string& text)
    {
        if (!IsAscii(text)) return Raw().glyphIndexesForString(TextToQt(text));
        QList<quint32> indexes(static_cast<qsizetype>(text.size()));
        for (std::size_t i = 0; i < text.size(); ++i) {
            qint64& glyph = asciiGlyphs[static_cast<unsigned char>(text[i])];
            if (glyph < 0) glyph = Raw().glyphIndexesForString(QString(QLatin1Char(text[i]))).value(0);
            indexes[static_cast<qsizetype>(i)] = static_cast<quint32>(glyph);
        }
        return indexes;
    }

    std::string name;
    std::int16_t height;
    TFontStyles style;
    int pixelsPerInch;
    QFont deviceFont;
    QFontMetricsF metrics;
    std::optional<QRawFont> raw;
    std::optional<bool> fixedPitch;
    std::unordered_map<std::string, int> widths;
    std::array<double, 256> advances;
    std::array<qint64, 128> asciiGlyphs;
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
        // Each glyph at the running sum of the advances, as laying the text out places it.
        positions_.resize(text.size() + 1);
        double advance = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            positions_[i] = x + advance;
            advance += CharAdvance(static_cast<unsigned char>(text[i]));
        }
        positions_[text.size()] = x + advance;
        DrawGlyphRun(font, y, text);
        return;
    }
    const QString qtext = TextToQt(text);
    FillBackground(x, y, font.metrics.horizontalAdvance(qtext), font.metrics.height());
    ApplyFont(font);
    painter_->drawText(QPointF(x, y + font.metrics.ascent()), qtext);
}

void TCanvas::TextOutAt(int x, int y, const std::string& text, const std::vector<int>& offsets)
{
    if (!painter_ || text.empty()) return;
    if (!TakesGlyphRuns(*painter_) || background_ == TBackgroundMode::Opaque) {
        for (std::size_t i = 0; i < text.size(); ++i) TextOut(x + offsets[i], y, text.substr(i, 1));
        return;
    }
    positions_.resize(text.size() + 1);
    for (std::size_t i = 0; i <= text.size(); ++i) positions_[i] = x + offsets[i];
    DrawGlyphRun(Measured(), y, text);
}

// The text's glyphs at positions_, with the underline and strike-out under the whole run up
// to where the text after it begins (the last position).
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
    // A fixed-pitch font sets its characters side by side: the width of an ASCII text is the
    // sum of its characters' own, sooner added than looked up.
    if (font.FixedPitch() && IsAscii(text)) {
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
    const int width = static_cast<int>(std::lround(font.metrics.horizontalAdvance(TextToQt(text))));
    font.widths.emplace(text, width);
    return width;
}

double TCanvas::TextAdvance(const std::string& text)
{
    return text.empty() ? 0.0 : Measured().metrics.horizontalAdvance(TextToQt(text));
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
