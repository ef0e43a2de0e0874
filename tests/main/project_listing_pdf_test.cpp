// A real project's source printed by the "Project source file" command through Qt's printer
// into a PDF file, read back with poppler's tools.
#include "listing_run_fixture.h"

#include "scrivora/source/text_helpers.h"
#include "support/pdf_text.h"

#include <QAction>
#include <QPrinter>

namespace {

class ProjectListingPdf : public ListingRunTest {
protected:
    ProjectListingPdf()
    {
        // Filled in the constructor because googletest runs SetUp only after it, so the text is
        // ready when the base class's SetUp starts.
        settings = "[Fonts]\r\nBName=Courier New\r\nBSize=10\r\nHName=Arial\r\nHSize=10\r\nHStyle=1\r\n"
                   "[Margins]\r\nTop=1\r\nBottom=0\r\nLeft=0\r\nRight=0\r\nSpace=0\r\n"
                   "[Header]\r\nBorder=2\r\n[Switch]\r\nFooter=1\r\n";
    }
    void InstallPrinter() override { SetPrinterDevice(MakeQtPrintDevice()); }
    void SetUp() override
    {
        ListingRunTest::SetUp();
        // Stands in for the user at the print dialog: it turns the printer to a Letter-size PDF at
        // 300 dots per inch, and returning true lets the printing go ahead.
        SetPrintDialogHandler([this](TPrintDialog&) {
            QPrinter& qt = *Printer().QtPrinter();
            qt.setOutputFormat(QPrinter::PdfFormat);
            qt.setOutputFileName(pdf);
            qt.setPageSize(QPageSize(QPageSize::Letter));
            qt.setResolution(300);
            return true;
        });
        OpenProject("stockbook", "stockbook.dpr");
        Highlight(0);
        // A fixed clock makes the date in every page header predictable: 9 March 2027.
        DocForm->Listing.Clock = [] { return QDateTime(QDate(2027, 3, 9), QTime(8, 0)); };
    }

    QString pdf = dir.filePath("stockbook.pdf");
};

TEST_F(ProjectListingPdf, every_source_line_is_printed_in_order_under_its_header_and_footer)
{
    // Guards the page count below: seven pages of 54 rows hold 378 lines, so more than 400 lines
    // need an eighth, which is enough up to 432.
    ASSERT_GT(DocForm->ProjectSourceLines.Count(), 400u);
    ASSERT_TRUE(DocForm->PrintProjMenu->isEnabled());
    DocForm->PrintProjMenu->trigger();

    // 54 rows a page between the header and the footer: 420 lines take 8 pages.
    const auto pages = PdfPageLines(pdf, true);
    ASSERT_EQ(pages.size(), 8u);
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const std::vector<std::string>& lines = pages[p];
        // A header, a footer and at least one source line; the loop below skips the first and last
        // line of the page.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(WordsOf(lines.front()), (std::vector<std::string>{DocForm->MainFileName.str(), "9", "March", "2027"}));
        EXPECT_EQ(WordsOf(lines.back()), (std::vector<std::string>{"Project", "Listing"}));
        for (std::size_t k = 1; k + 1 < lines.size(); ++k)
            for (const std::string& word : WordsOf(lines[k])) printed.push_back(word);
    }
    // Both sides are flattened to words, so indentation, blank lines and page breaks do not count,
    // while a lost, repeated or misplaced word makes the lists differ.
    std::vector<std::string> source;
    for (const std::string& line : DocForm->ProjectSourceLines.Strings())
        for (const std::string& word : WordsOf(TrimText(line))) source.push_back(word);
    EXPECT_EQ(printed, source);
    EXPECT_EQ(PdfLayoutFaults(pdf), std::vector<std::string>{});

    // The PDF names the fonts actually used, here the Liberation faces that stand in for the ones
    // named in the settings.
    const std::string fonts = RunTool("pdffonts", {pdf});
    EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;        // Courier New, the text
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;   // Arial bold, header and footer
}

} // namespace
