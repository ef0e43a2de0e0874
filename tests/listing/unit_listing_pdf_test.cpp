// A unit of several thousand lines, scanned as the main window scans it and printed to a PDF
// file through Qt's printer, read back with poppler's tools.
#include "listing_fixture.h"


#include "bench/generated_unit.h"
#include "bench/unit_listing_setup.h"
#include "platform/printer.h"
#include "support/file_contents.h"

#include <QProcess>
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

} // namespace
