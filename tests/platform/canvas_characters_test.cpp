// Text outside ASCII on the canvas: each character at its own advance, the bytes of one
// character at its place, and a glyph the font lacks taken from a fallback font, as Qt's own
// text drawing does.
#include "platform/canvas.h"
#include "platform/pascal_text.h"
#include "platform/recording_device.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QImage Sheet()
{
    QImage image(2600, 120, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(11811);   // 300 dots per inch
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    return image;
}

struct Sample {
    const char* label;
    const char* font;
    std::string text;
};

const std::vector<Sample> kSamples{
    {"German", "Arial", "'Größe ÄÜÖ' Müller''s Bäckerei config.json"},
    {"German in a fixed pitch", "Courier New", "'Müller''s Bäckerei config.json'"},
    {"Cyrillic", "Arial", "'Привет, мир' Ёлка;"},
    {"Greek", "Times New Roman", "'Καλημέρα κόσμε' Ωμέγα;"},
    {"a letter and a combining accent", "Arial", "Cafe\xCC\x81 e\xCC\x81x"},
    {"symbols the font lacks", "Arial", "'a★b✓c' ok"},
    {"Windows-1252 bytes", "Arial", "\x80 \x96 \x84\x85\x93 M\xFCller"},
    {"UTF-8 punctuation", "Arial", "€ – „…“ Müller"},
};

// A canvas drawing on the image, measured there, as the printer's canvas draws.
struct CanvasOn {
    CanvasOn(QImage& image, const char* fontName, std::int16_t size = 20) : painter(&image), canvas(&image, 300)
    {
        canvas.SetPainter(&painter);
        canvas.SetBackgroundMode(TBackgroundMode::Transparent);
        canvas.Font.SetName(fontName);
        canvas.Font.SetSize(size);
    }
    QPainter painter;
    TCanvas canvas;
};

// Qt's own text drawing in the canvas's font, black.
struct QtTextOn {
    QtTextOn(QImage& image, const TFont& font) : painter(&image), qfont(font.ToQFont(), &image)
    {
        qfont.setKerning(false);   // the canvas sets characters side by side
        painter.setFont(qfont);
        painter.setPen(Qt::black);
    }
    void Write(double x, int top, const QString& text)
    {
        painter.drawText(QPointF(x, top + QFontMetricsF(qfont).ascent()), text);
    }
    QPainter painter;
    QFont qfont;
};

TEST(CanvasCharacters, the_symbols_sample_needs_a_fallback_font)
{
    TFont arial(300);
    arial.SetName("Arial");
    const QRawFont raw = QRawFont::fromFont(arial.ToQFont());
    for (const char* symbol : {"★", "✓"})
        EXPECT_EQ(raw.glyphIndexesForString(QString::fromUtf8(symbol)).value(0), 0u) << symbol;
}

TEST(CanvasCharacters, a_run_is_drawn_as_qt_draws_its_characters_side_by_side)
{
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.label);
        QImage drawn = Sheet(), expected = Sheet();
        CanvasOn canvas(drawn, sample.font);
        canvas.canvas.TextOut(20, 20, sample.text);
        QtTextOn(expected, canvas.canvas.Font).Write(20, 20, TextToQt(sample.text));
        EXPECT_TRUE(drawn == expected);
        EXPECT_FALSE(drawn == Sheet()) << "something was drawn";
    }
}

// A sample's characters as shown, each with the number of its bytes: one UTF-16 unit each, or
// a letter with the accent after it.
std::vector<std::pair<QString, std::size_t>> CharactersOf(const std::string& text)
{
    const QString shown = TextToQt(text);
    const bool bytePerCharacter = static_cast<std::size_t>(shown.size()) == text.size();   // Windows-1252
    std::vector<std::pair<QString, std::size_t>> characters;
    for (qsizetype unit = 0; unit < shown.size();) {
        const bool accented = unit + 1 < shown.size() && shown[unit + 1].category() == QChar::Mark_NonSpacing;
        const QString character = shown.mid(unit, accented ? 2 : 1);
        characters.emplace_back(character, bytePerCharacter ? 1 : TextFromQt(character).size());
        unit += character.size();
    }
    return characters;
}

// The preview writes a run at the printer's places: each character at the offset of its
// first byte, whatever the offsets of the bytes after it.
TEST(CanvasCharacters, a_run_at_given_offsets_puts_each_character_at_the_offset_of_its_first_byte)
{
    constexpr int kPitch = 60;   // wider than any of the characters at 12 points
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.label);
        QImage drawn = Sheet(), expected = Sheet();
        CanvasOn canvas(drawn, sample.font, 12);
        QtTextOn qt(expected, canvas.canvas.Font);
        std::vector<int> offsets;
        int x = 0;
        for (const auto& [character, bytes] : CharactersOf(sample.text)) {
            qt.Write(20 + x, 20, character);
            for (std::size_t byte = 0; byte < bytes; ++byte) offsets.push_back(x + 9 * static_cast<int>(byte));
            x += kPitch;
        }
        offsets.push_back(x);
        ASSERT_EQ(offsets.size(), sample.text.size() + 1);
        canvas.canvas.TextOutAt(20, 20, sample.text, offsets);
        EXPECT_TRUE(drawn == expected);
    }
}

// Whatever bytes a source holds: every byte gets a place, the places never go back, and the
// width is where the text after it begins. Drawing them on either kind of engine reads and
// writes nothing outside the text (the sanitizers watch).
TEST(CanvasCharacters, any_bytes_get_places_that_add_up_to_their_width)
{
    const std::vector<std::pair<const char*, std::string>> cases{
        {"a lead byte alone", "\xC3"},
        {"a UTF-8 text cut inside its last character", "ab\xC3\xB6\xC3"},
        {"a character outside the 16-bit plane", "\xF0\x9F\x98\x80 smile"},
        {"a byte order mark alone", "\xEF\xBB\xBF"},
        {"a byte order mark before a text", "\xEF\xBB\xBF\xC3\xB6k"},
        {"an encoded surrogate", "\xED\xA0\x80x"},
        {"an overlong encoding", "\xC0\xAF"},
        {"stacked accents", "a\xCC\x81\xCC\x81\xCC\x81b"},
        {"codes Windows-1252 leaves free", "\x81\x8D\x8F\x90\x9D"},
        {"a line end in Windows-1252", "\x80\r\n\x80"},
        {"continuation bytes alone", "\x80\xBF\x80"},
        {"the longest line", std::string(85, 'x') + std::string("\xC3\xB6\xE2\x82\xAC") + std::string(165, 'y')},
    };
    QImage image = Sheet();
    CanvasOn raster(image, "Arial");
    RecordingPaintDevice recording(QSize(2600, 120), 300, 300);
    QPainter recordingPainter(&recording);
    TCanvas engine(&recording, 300);
    engine.SetPainter(&recordingPainter);
    engine.SetBackgroundMode(TBackgroundMode::Transparent);
    engine.Font.Assign(raster.canvas.Font);
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        std::vector<int> offsets;
        raster.canvas.CharacterOffsets(text, offsets);
        ASSERT_EQ(offsets.size(), text.size() + 1);
        EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
        EXPECT_EQ(offsets.front(), 0);
        EXPECT_EQ(offsets.back(), raster.canvas.TextWidth(text));
        raster.canvas.TextOut(20, 20, text);
        raster.canvas.TextOutAt(20, 20, text, offsets);
        engine.TextOut(20, 20, text);
        engine.TextOutAt(20, 20, text, offsets);
    }
}

} // namespace
