#pragma once
// The main window over the bookshop project (four units, two of them forms) with Qt's own
// printer, Letter paper, printing to PDF files; its print dialog is answered as a user
// answers it, and the printed files are read back with poppler's tools.
#include "listing_run_fixture.h"

#include "platform/pascal_text.h"
#include "support/file_contents.h"
#include "support/pdf_text.h"

#include <QAction>
#include <QFileInfo>
#include <QPrinter>
#include <functional>
#include <map>
#include <set>

class WholeProjectPdfTest : public ListingRunTest {
protected:
    WholeProjectPdfTest()
    {
        settings = "[Fonts]\r\nBName=Courier New\r\nBSize=10\r\nHName=Arial\r\nHSize=10\r\n"
                   "[Switch]\r\nLineNo=1\r\nHeader=1\r\nFooter=1\r\n[Header]\r\nLine1A=2\r\nLine3B=3\r\n";
    }
    void InstallPrinter() override { SetPrinterDevice(MakeQtPrintDevice()); }
    void SetUp() override
    {
        ListingRunTest::SetUp();
        // Each dialog's proposal is noted; the user then prints to it, unless chooseFile
        // picks another file.
        SetPrintDialogHandler([this](TPrintDialog&) {
            QPrinter& qt = *Printer().QtPrinter();
            proposals.push_back(QFileInfo(qt.outputFileName()).filePath());
            if (chooseFile) chooseFile(qt);
            return true;
        });
        OpenProject("bookshop", "bookshop.dpr", TESTS_DIR "/main/fixtures");
        DocForm->Listing.Clock = [] { return QDateTime(QDate(2027, 3, 9), QTime(8, 0)); };
    }

    // What Print Setup leaves when a file was chosen there: Letter paper, PDF output.
    void PrintToFile(const QString& file)
    {
        QPrinter& qt = *Printer().QtPrinter();
        qt.setOutputFormat(QPrinter::PdfFormat);
        qt.setOutputFileName(file);
        qt.setPageSize(QPageSize(QPageSize::Letter));
        UsePdfLayoutResolution(qt);
        Printer().DeviceChanged();
    }

    std::vector<std::string> UnitFileNames() const
    {
        std::vector<std::string> names;
        for (const std::string& item : DocForm->PickList1->ItemTexts())
            names.push_back(QFileInfo(QString::fromStdString(item)).fileName().toStdString());
        return names;
    }

    std::vector<QString> proposals;
    std::function<void(QPrinter&)> chooseFile;
};


// One entry row of the printed index, read from its right end: kind, name, unit, (line,) page.
struct IndexRow {
    std::string kind, name, unit;
    int page = 0;
};

inline bool IsNumber(const std::string& word)
{
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// The entry rows of an index PDF printed with line numbers, as pdftotext lays them out; the
// header, the column titles and the letter headings are left out.
inline std::vector<IndexRow> PrintedIndexRows(const QString& pdf)
{
    std::vector<IndexRow> rows;
    for (const auto& page : PdfPageLines(pdf, true))
        for (const std::string& line : page) {
            const std::vector<std::string> words = WordsOf(line);
            const std::size_t n = words.size();
            if (n < 5 || !IsNumber(words[n - 1]) || !IsNumber(words[n - 2])) continue;
            IndexRow row{words[0], words[1], words[n - 3], std::stoi(words[n - 1])};
            for (std::size_t k = 2; k + 3 < n; ++k) row.name += " " + words[k];
            rows.push_back(row);
        }
    return rows;
}

// The start of a routine's heading as the unit listing writes it: "procedure
// TMainForm.FormCreate" for the index row "procedure FormCreate (TMainForm)".
inline std::string HeadingStart(const IndexRow& row)
{
    const std::size_t open = row.name.find(" (");
    if (open == std::string::npos) return row.kind + " " + row.name;
    const std::string owner = row.name.substr(open + 2, row.name.size() - open - 3);
    return row.kind + " " + owner + "." + row.name.substr(0, open);
}

// The start of a heading as the routine list shows it: "procedure tmainform.formcreate" for
// "procedure tmainform.formcreate ( sender : tobject );".
inline std::string HeadingStart(const std::string& routineItem)
{
    const std::vector<std::string> words = WordsOf(routineItem);
    if (words.size() < 2) return routineItem;
    return words[0] + " " + words[1].substr(0, words[1].find_first_of(";:("));
}

// Each index row names a routine whose heading pdftotext finds on the page the row gives, in
// the PDF of the row's unit, after a row number.
inline void ExpectHeadingsWhereTheIndexSays(const std::vector<IndexRow>& rows,
                                             const std::map<std::string, QString>& unitPdfs)
{
    std::map<std::string, std::vector<std::vector<std::string>>> listings;
    for (const auto& [unit, pdf] : unitPdfs) listings[unit] = PdfPageLines(pdf, true);
    for (const IndexRow& row : rows) {
        SCOPED_TRACE(row.unit + ": " + HeadingStart(row));
        ASSERT_TRUE(listings.count(row.unit));
        const auto& pages = listings[row.unit];
        ASSERT_GE(row.page, 1);
        ASSERT_LE(static_cast<std::size_t>(row.page), pages.size());
        bool found = false;
        for (const std::string& line : pages[static_cast<std::size_t>(row.page) - 1]) {
            const std::vector<std::string> words = WordsOf(line);
            if (words.size() < 3 || words[0].back() != ':') continue;
            const std::string heading = words[1] + " " + words[2].substr(0, words[2].find_first_of(";:("));
            found = found || heading == HeadingStart(row);
        }
        EXPECT_TRUE(found) << "not on page " << row.page;
    }
}

// Every routine of every unit, lower-cased as the routine list shows it, against the index
// rows of that unit.
inline void ExpectEveryRoutineIndexed(const std::map<std::string, std::vector<std::string>>& routines,
                                      const std::vector<IndexRow>& rows)
{
    for (const auto& [unit, items] : routines) {
        std::multiset<std::string> listed, indexed;
        for (const std::string& item : items) listed.insert(HeadingStart(item));
        for (const IndexRow& row : rows)
            if (row.unit == unit) indexed.insert(LowerCase(HeadingStart(row)));
        EXPECT_EQ(indexed, listed) << unit;
    }
}
