#pragma once
// A drawing surface with the class library's canvas rules: its own font, pen and brush,
// a current pen position, text placed by the top-left corner of its cell, and text measured
// with the metrics of the device it is bound to. Drawing goes to a painter only while one is
// attached; without one the canvas still measures.
#include "platform/graphics_objects.h"

#include <QFont>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QString;
class QPaintDevice;

inline constexpr std::int32_t SRCCOPY = 0x00CC0020;
enum class TBackgroundMode : std::uint8_t { Opaque, Transparent };

class TCanvas {
public:
    // Fonts are measured on measureDevice (nullptr: the screen) and count their points at
    // pixelsPerInch.
    explicit TCanvas(const QPaintDevice* measureDevice = nullptr, int pixelsPerInch = kScreenPixelsPerInch);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    TFont Font;
    TPen Pen;
    TBrush Brush;
    std::int32_t CopyMode = SRCCOPY;

    // The painter that drawing goes to; nullptr stops drawing.
    void SetPainter(QPainter* painter);
    QPainter* Painter() const { return painter_; }
    void SetBackgroundMode(TBackgroundMode mode) { background_ = mode; }
    // Binds the canvas to another device (after a printer change).
    void Rebind(const QPaintDevice* measureDevice, int pixelsPerInch);

    // Each character (grapheme) at the running sum of the characters' own advances, and one the
    // font lacks from a fallback font, as Qt's own text drawing takes it.
    void TextOut(int x, int y, const std::string& text);
    // Writes the text in one run with the cell of the character that byte i belongs to at
    // x + offsets[i]; the last offset, one past the text, is where the text after it would
    // begin. An engine that takes no glyph runs gets the characters one by one at the same
    // places.
    void TextOutAt(int x, int y, const std::string& text, const std::vector<int>& offsets);
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    int TextWidth(const std::string& text);
    // The unrounded advance of the text: where the text after it begins.
    double TextAdvance(const std::string& text);
    // The unrounded advance of one character on its own.
    double CharAdvance(unsigned char c);
    // Where TextOut puts the character of each byte, from the start of the text: the running
    // sum of the characters' own advances, rounded once for each, shared by the bytes of one
    // character. The entry one past the text is where the text after it begins.
    void CharacterOffsets(const std::string& text, std::vector<int>& offsets);
    int TextHeight(const std::string& text);

    // The fonts measured so far, with their widths: a canvas switches among a few fonts many
    // times a page, and measures the same words again and again.
    struct MeasuredFont;

private:
    MeasuredFont& Measured();
    void ApplyFont(MeasuredFont& font);
    void FillBackground(double x, double y, double width, double height);
    void SplitCharacters(MeasuredFont& font, const std::string& text);
    void DrawText(MeasuredFont& font, int x, int y, const QString& text);
    void MeasureStarts(const std::string& text, bool ascii, int origin);
    void DrawGlyphRun(MeasuredFont& font, int y, const std::string& text);
    void DrawCharacterRun(MeasuredFont& font, int y);
    void DrawTextLines(MeasuredFont& font, double baseline);
    void DrawCharacters(int x, int y, const std::string& text, const std::vector<int>& offsets);
    void ApplyPen();

    const QPaintDevice* measureDevice_;
    int measureDeviceDpi_;
    QPainter* painter_ = nullptr;
    TBackgroundMode background_ = TBackgroundMode::Opaque;
    QPoint penPos_;
    std::vector<std::unique_ptr<MeasuredFont>> fonts_;
    MeasuredFont* current_ = nullptr;
    std::vector<double> positions_;   // where the character of each byte of a text goes
    struct Character;
    std::vector<Character> characters_;   // of the text outside ASCII being measured or drawn
    bool fontOnPainter_ = false;
    bool penOnPainter_ = false;
};
