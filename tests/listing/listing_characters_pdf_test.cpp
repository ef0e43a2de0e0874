// Listing pages with texts outside ASCII printed through Qt's printer into a PDF file and read
// back with poppler's tools: every word as the source wrote it.
#include "listing_fixture.h"

#include "listing/form_listing_page.h"
#include "listing/unit_listing_page.h"
#include "preview/special_canvas.h"
#include "source/form_scanner.h"

#include "platform/pascal_text.h"
#include "platform/printer.h"
#include "support/pdf_printer.h"
#include "support/pdf_text.h"

#include <QTemporaryDir>
#include <sstream>

namespace {

// Splits at any run of whitespace, so line breaks, column gaps and page breaks in the extracted
// text do not affect a comparison; only the words and their order count.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Lines of Pascal text in UTF-8, and one in Windows-1252 bytes (€ – „…“ and Müller).
const std::vector<std::string> kTexts{
    "'Größe ÄÜÖ'",
    "'Müller''s Bäckerei config.json'",
    "'Привет, мир' { Ёлка }",
    "'Καλημέρα κόσμε' Ωμέγα",
    "'€ – „…“'",
    "'\x80 \x96 \x84\x85\x93 M\xFCller'",
};

// Prints a listing to a real PDF and compares the words read back with the words in
// model.ListingLines. The whole sequences must match, so a lost, added, split or reordered word
// fails the test.
class ListingCharactersPdf : public ListingTest {
protected:
    // Proportional fonts, whose characters' places depend on every advance.
    ListingCharactersPdf()
    {
        for (TFont* font : {&baseFont, &reserveFont, &procFont}) font->SetName("Arial");
        for (TFont* font : {&commentFont, &messageFont}) font->SetName("Times New Roman");
    }

    using BeginRoutine = void (*)(TListingContext&, std::unique_ptr<TPageInfo>&);

    // Prints every page of the listing into the PDF file, Letter at 300 dpi.
    void PrintToPdf(BeginRoutine begin, const ListingPageRoutine& routine)
    {
        UsePdfPrinter(pdf);
        std::unique_ptr<TPageInfo> run;
        // The begin handler creates the page information, so it has to run before the loop below
        // reads LastPage.
        begin(listing, run);
        Printer().BeginDoc();
        for (std::int16_t page = 1; !run->LastPage; ++page) {
            // BeginDoc has already opened the first page; a NewPage there would put a blank sheet
            // in front.
            if (page > 1) Printer().NewPage();
            TSpecialCanvas surface("Print");
            surface.BeginPrinting();
            surface.InitPageMetrics();
            Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
            run->PageNumber = page;
            routine(listing, *run, surface);
        }
        Printer().EndDoc();
    }

    // The words of the listing lines, as they are shown.
    std::vector<std::string> ListedWords() const
    {
        std::vector<std::string> words;
        // Words are split while still raw bytes and converted one by one, so each is decoded by
        // itself. The Windows-1252 bytes M\xFCller' become Müller' in UTF-8, the form in which the
        // PDF text is read back.
        for (std::size_t i = 0; i < model.ListingLines.Count(); ++i)
            for (const std::string& word : Words(model.ListingLines[i])) words.push_back(TextFromQt(TextToQt(word)));
        return words;
    }

    std::vector<std::string> PrintedWords() const { return Words(RunTool("pdftotext", {pdf, "-"})); }

    // Must stay declared before pdf, whose initialiser asks it for the path. The directory and the
    // PDF in it are removed when the test ends.
    QTemporaryDir dir;
    QString pdf = dir.filePath("listing.pdf");
};

TEST_F(ListingCharactersPdf, unit_page_prints_every_word_outside_ascii_as_the_source_wrote_it)
{
    std::string unit = "unit Greetings;\r\n\r\ninterface\r\n\r\nconst\r\n";
    // Each text appears twice in the unit, as a constant here and as a call argument followed by a
    // comment below, so it passes through the word analysis in different surroundings.
    for (std::size_t i = 0; i < kTexts.size(); ++i) unit += "  Text" + std::to_string(i) + " = " + kTexts[i] + ";\r\n";
    unit += "\r\nimplementation\r\n\r\nprocedure Show;\r\nbegin\r\n";
    for (const std::string& text : kTexts) unit += "  WriteLn(" + text + "); { Grüße, Jürgen }\r\n";
    unit += "end;\r\n\r\nend.\r\n";
    ListUnitText(unit);
    PrintToPdf(PrintPreview2BeginPrint, PrintPreview2PrintPage);
    EXPECT_EQ(PrintedWords(), ListedWords());
}

TEST_F(ListingCharactersPdf, form_page_prints_every_word_outside_ascii_as_the_form_wrote_it)
{
    std::vector<std::string> lines{"object Form1: TForm1"};
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        lines.push_back("object Label" + std::to_string(i) + ": TLabel");
        // Even texts become a Caption and odd ones a Hint, each inside its own label object. The
        // "end" after the loop closes the form.
        lines.push_back(std::string(i % 2 ? "Hint" : "Caption") + " = " + kTexts[i]);
        lines.push_back("end");
    }
    lines.push_back("end");
    std::vector<std::string> normalised;
    for (const std::string& line : lines) normalised.push_back(NormaliseFormLine(line, false));
    // ListedWords reads these normalised lines, so the expectation is what the page was given, not
    // the raw form text above.
    SetLines(model.ListingLines, normalised);
    model.ListingFileName = "greetings.dfm";
    PrintToPdf(PrintPreview1BeginPrint, PrintPreview3PrintPage);
    EXPECT_EQ(PrintedWords(), ListedWords());
}

} // namespace
