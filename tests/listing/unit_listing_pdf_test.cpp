// A unit of several thousand lines, scanned as the main window scans it and printed to a PDF
// file through Qt's printer, read back with poppler's tools.
#include "listing_fixture.h"


#include "bench/generated_unit.h"
#include "bench/unit_listing_setup.h"
#include "platform/printer.h"
#include "support/file_contents.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sstream>

namespace {

std::string RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return "<" + program.toStdString() + " failed>";
    return process.readAllStandardOutput().toStdString();
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

class UnitListingPdfTest : public ListingTest {
protected:
    UnitListingPdfTest()
    {
        ListUnitText(generated_unit::GenerateUnit(45));
        listing.ReservedWords = {"begin", "end", "end;", "procedure", "function", "if", "then", "try", "finally"};
        options.Bold = 1;
    }

    // Prints every page of the unit listing into the PDF file; returns the page count.
    int PrintToPdf()
    {
        SetPrinterDevice(MakeQtPrintDevice());
        return unit_listing_setup::PrintUnitListingToPdf(listing, pdf);
    }

    // The words of the listing as the page draws them: the page-break words stand for
    // themselves only.
    std::vector<std::string> ListedWords() const
    {
        std::vector<std::string> words;
        for (std::size_t i = 0; i < model.ListingLines.Count(); ++i)
            for (const std::string& word : Words(model.ListingLines[i]))
                if (word != "@@@@@") words.push_back(word);
        return words;
    }

    QTemporaryDir dir;
    QString pdf = dir.filePath("orderrows.pdf");
};

TEST_F(UnitListingPdfTest, every_word_of_the_unit_is_in_the_pdf_once_and_in_order)
{
    ASSERT_GT(model.ListingLines.Count(), 3000u);
    const int pages = PrintToPdf();
    EXPECT_GT(pages, 40);
    EXPECT_EQ(RunTool("pdfinfo", {pdf}).find("Pages:") != std::string::npos, true);
    const std::vector<std::string> printed = Words(RunTool("pdftotext", {pdf, "-"}));
    const std::vector<std::string> listed = ListedWords();
    ASSERT_EQ(printed.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) ASSERT_EQ(printed[i], listed[i]) << "word " << i;
}

TEST_F(UnitListingPdfTest, the_format_dialog_fonts_are_embedded)
{
    options.LineNo = 1;
    options.Header = 1;
    options.Line1A = 2;
    PrintToPdf();
    const std::string fonts = RunTool("pdffonts", {pdf});
    std::istringstream rows(fonts);
    std::string row;
    std::getline(rows, row);
    std::getline(rows, row);   // the heading and its underline
    int count = 0;
    bool mono = false, monoBold = false, monoItalic = false, sans = false;
    while (std::getline(rows, row)) {
        ++count;
        EXPECT_NE(row.find(" yes "), std::string::npos) << "embedded: " << row;
        mono = mono || row.find("Mono ") != std::string::npos || row.find("Mono-Regular") != std::string::npos;
        monoBold = monoBold || row.find("Mono-Bold ") != std::string::npos;
        monoItalic = monoItalic || row.find("Mono-Italic") != std::string::npos;
        sans = sans || row.find("Sans") != std::string::npos;
    }
    EXPECT_GE(count, 4) << fonts;
    EXPECT_TRUE(mono && monoBold && monoItalic && sans) << fonts;
}

// The words of a PDF with their boxes, in points, from pdftotext -bbox.
struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::vector<PdfWord> PdfWords(const QString& pdf)
{
    const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", pdf, "-"}));
    std::vector<PdfWord> words;
    int page = 0;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                         match.captured(4).toDouble(), match.captured(5).toStdString()});
    }
    return words;
}

// Lines of up to 255 characters in a 14-point font on a 5.5-inch column (five or six rows a
// line), double spaced with numbered rows, meet the foot of many pages: in the PDF no word overlaps another, every word lies on the sheet, and
// the body's words stay above the footer's.
TEST_F(UnitListingPdfTest, long_lines_print_above_the_footer_and_on_the_sheet)
{
    std::string text = "unit LongRows;\n\ninterface\n\nimplementation\n\n";
    for (int r = 0; r < 60; ++r) {
        text += "procedure TLedger.Post" + std::to_string(r) + "(";
        for (int a = 0; a < 14; ++a) text += " A" + std::to_string(a) + ": Integer;";
        text += " Last: Integer);\nbegin\n  Total := Total";
        for (int t = 0; t < 24; ++t) text += " + Item" + std::to_string(t * r);
        text += "; { the rest of the rows is counted below }\n";
        for (int k = 0; k < r % 5; ++k) text += "  Inc(Total);\n";
        text += "end;\n\n";
    }
    ListUnitText(text + "end.\n");
    options.LineNo = options.Header = options.Footer = 1;
    options.Line1A = 2;
    options.Line3B = 3;
    options.Left = options.Right = 3;
    options.Space = 2;
    baseFont.SetSize(14);
    const int pages = PrintToPdf();
    ASSERT_GT(pages, 30);
    const std::vector<PdfWord> words = PdfWords(pdf);
    ASSERT_GT(words.size(), 1000u);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        EXPECT_TRUE(a.xMin >= 0 && a.yMin >= 0 && a.xMax <= 612 && a.yMax <= 792) << a.text << " on page " << a.page;
        for (std::size_t j = i + 1; j < words.size() && words[j].page == a.page; ++j) {
            const PdfWord& b = words[j];
            const bool overlap = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.5 &&
                                 std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 0.5;
            EXPECT_FALSE(overlap) << a.text << " and " << b.text << " on page " << a.page;
        }
    }
    // The footer's page label is the lowest text of its page, and no body word reaches it.
    for (const PdfWord& label : words) {
        if (label.text != "Page") continue;
        for (const PdfWord& word : words)
            if (word.page == label.page && word.yMax > label.yMin - 6 && word.yMin < label.yMin - 6)
                ADD_FAILURE() << word.text << " reaches the footer rule on page " << word.page;
    }
}

} // namespace
