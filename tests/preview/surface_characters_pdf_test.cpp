// Text outside ASCII printed through the drawing surface into a PDF file and read back with
// poppler's tools: every word whole and as wide as the surface measured it, every character
// at its own place, and the preview's characters at the printed places.
#include "preview/special_canvas.h"

#include "platform/pascal_text.h"
#include "platform/printer.h"
#include "platform/recording_device.h"
#include "support/pdf_printer.h"
#include "support/pdf_text.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Sample {
    const char* label;
    const char* font;
    std::string text;   // words between single blanks
};

const std::vector<Sample> kSamples{
    {"German", "Arial", "'Größe ÄÜÖ';"},
    {"German in a fixed pitch", "Courier New", "'Müller''s Bäckerei config.json'"},
    {"Cyrillic", "Arial", "'Привет, мир' Ёлка;"},
    {"Greek", "Times New Roman", "'Καλημέρα κόσμε' Ωμέγα;"},
    {"symbols the font lacks", "Arial", "'a★b✓c' ok"},
    {"Windows-1252 bytes", "Arial", "\x80 \x96 \x84\x85\x93 M\xFC" "ller"},
    {"UTF-8 punctuation", "Arial", "€ – „…“ Müller"},
    {"a byte order mark before UTF-8", "Arial", "\xEF\xBB\xBFunit Größe;"},
};

constexpr double kUnitsPerPoint = 300.0 / 72.0;
constexpr std::int16_t kLineStep = 100;

struct PlacedWord {
    std::string text;          // as shown, in UTF-8
    int x, width;              // where the surface wrote it and its measured width
};

// Writes each sample on a line of its own, word after word as the pages place them: the next
// where the measured width of the word and its blank puts it, every other one bold. (The
// blanks are not written: poppler's SVG leaves some of them out.)
std::vector<PlacedWord> WriteSamples(TSpecialCanvas& canvas)
{
    std::vector<PlacedWord> placed;
    std::int16_t y = 300;
    for (const Sample& sample : kSamples) {
        canvas.Font.SetName(sample.font);
        canvas.Font.SetSize(12);
        std::int16_t x = 300;
        int count = 0;
        for (const std::string& word : Split(sample.text, ' ')) {
            canvas.Font.SetStyle(count++ % 2 ? fsBold : 0);
            canvas.TextOut(x, y, word);
            placed.push_back({TextFromQt(TextToQt(word)), x, canvas.TextWidth(word)});
            x = static_cast<std::int16_t>(x + canvas.TextWidth(word + " "));
        }
        y = static_cast<std::int16_t>(y + kLineStep);
    }
    return placed;
}

std::string Unescaped(std::string text)
{
    for (const auto& [entity, character] : std::vector<std::pair<std::string, std::string>>{
             {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, entity.size(), character);
    }
    return text;
}

struct WordBox {
    std::string text;
    double xMin, xMax;   // printer units
};

// The words of the PDF file with their boxes, as `pdftotext -bbox` reads them. It parts a word
// where the font changes (a glyph from a fallback font): parts that abut are one word again.
std::vector<WordBox> WordBoxes(const QString& pdf)
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<WordBox> boxes;
    const QString text = QString::fromStdString(RunTool("pdftotext", {"-bbox", pdf, "-"}));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const WordBox box{Unescaped(found.captured(3).toStdString()), found.captured(1).toDouble() * kUnitsPerPoint,
                          found.captured(2).toDouble() * kUnitsPerPoint};
        if (!boxes.empty() && std::abs(box.xMin - boxes.back().xMax) < 0.1) {
            boxes.back().text += box.text;
            boxes.back().xMax = box.xMax;
        } else {
            boxes.push_back(box);
        }
    }
    return boxes;
}

// Where each glyph of the PDF file begins, in printer units, line by line from the top
// (lines by their baseline), left to right; read from poppler's SVG rendering of the file.
std::vector<std::vector<double>> GlyphOrigins(const QString& pdf)
{
    static const QRegularExpression use(R"re(<use xlink:href="#glyph[^"]*" x="([\d.]+)" y="([\d.]+)"/>)re");
    std::map<long, std::vector<double>> lines;
    const QString svg = QString::fromStdString(RunTool("pdftocairo", {"-svg", pdf, "-"}));
    for (auto match = use.globalMatch(svg); match.hasNext();) {
        const auto found = match.next();
        lines[std::lround(found.captured(2).toDouble())].push_back(found.captured(1).toDouble() * kUnitsPerPoint);
    }
    std::vector<std::vector<double>> origins;
    for (auto& [baseline, xs] : lines) {
        std::sort(xs.begin(), xs.end());
        origins.push_back(xs);
    }
    return origins;
}

class SurfaceCharactersPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePdfPrinter(pdf);
    }

    std::vector<PlacedWord> Print()
    {
        Printer().BeginDoc();
        std::vector<PlacedWord> placed;
        {
            TSpecialCanvas canvas("Print");
            canvas.BeginPrinting();
            canvas.InitPageMetrics();
            Printer().SetWindowOrg(canvas.OffsetLeft, canvas.OffsetTop);
            placed = WriteSamples(canvas);
        }
        Printer().EndDoc();
        return placed;
    }

    QTemporaryDir dir;
    QString pdf = dir.filePath("characters.pdf");
};

TEST_F(SurfaceCharactersPdf, every_word_reads_back_whole_as_wide_as_measured_and_clear_of_the_next)
{
    const std::vector<PlacedWord> placed = Print();
    const std::vector<WordBox> boxes = WordBoxes(pdf);
    ASSERT_EQ(boxes.size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i].text);
        EXPECT_EQ(boxes[i].text, placed[i].text);
        EXPECT_NEAR(boxes[i].xMin, placed[i].x, 0.5);
        EXPECT_NEAR(boxes[i].xMax - boxes[i].xMin, placed[i].width, 1.0);
        if (i + 1 < placed.size() && placed[i + 1].x > placed[i].x) EXPECT_LE(boxes[i].xMax, boxes[i + 1].xMin);
    }
}

TEST_F(SurfaceCharactersPdf, preview_puts_each_character_where_the_print_puts_its_glyph)
{
    Print();
    const std::vector<std::vector<double>> printed = GlyphOrigins(pdf);
    ASSERT_EQ(printed.size(), kSamples.size());

    RecordingPaintDevice screen(QSize(2550, 3300), 96, 96);
    {
        QPainter painter(&screen);
        TCanvas display(&screen);
        display.SetPainter(&painter);
        TSpecialCanvas canvas("Display Page");
        canvas.BeginDisplay(display);
        WriteSamples(canvas);
    }
    // The characters' places, line by line; a glyph of another font has a cell of its own.
    std::map<long, std::vector<int>> previewed;
    for (const RecordedText& character : screen.Pages().at(0).texts)
        previewed[std::lround(character.topLeft.y() / double(kLineStep))].push_back(character.topLeft.x());
    ASSERT_EQ(previewed.size(), kSamples.size());

    auto line = previewed.begin();
    for (std::size_t i = 0; i < kSamples.size(); ++i, ++line) {
        SCOPED_TRACE(kSamples[i].label);
        std::vector<int>& places = line->second;
        std::sort(places.begin(), places.end());
        const std::vector<double>& glyphs = printed[i];
        ASSERT_EQ(places.size(), glyphs.size());
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            EXPECT_NEAR(places[k], glyphs[k], 0.55) << "character " << k;
            if (k > 0) EXPECT_GT(glyphs[k] - glyphs[k - 1], 2.0) << "glyph " << k << " stands on the one before";
        }
    }
}

} // namespace
