// "Entire project" printed to PDF files, one a unit, and the index printed after it, as a
// user takes that road on the main window; the files are read back with poppler's tools.
#include "whole_project_pdf_fixture.h"

#include <QDir>

namespace {

TEST_F(WholeProjectPdfTest, each_unit_is_proposed_a_file_of_its_own_name_in_the_folder_chosen_last)
{
    QDir().mkpath(dir.filePath("earlier"));
    QDir().mkpath(dir.filePath("listings"));
    const QString earlier = dir.filePath("earlier/listing.pdf");
    WriteFileBytes(earlier.toStdString(), "an earlier job");
    PrintToFile(earlier);
    // At the first unit's dialog the user turns to another folder and keeps the name.
    chooseFile = [this](QPrinter& qt) {
        if (proposals.size() == 1) qt.setOutputFileName(dir.filePath("listings/" + QFileInfo(proposals[0]).fileName()));
    };
    Highlight(0);
    DocForm->EntireProjMenu->trigger();

    EXPECT_EQ(proposals, (std::vector<QString>{dir.filePath("earlier/main.pdf"), dir.filePath("listings/orders.pdf"),
                                               dir.filePath("listings/prices.pdf"), dir.filePath("listings/stock.pdf")}));
    const std::pair<const char*, const char*> units[] = {
        {"main", "Main;"}, {"orders", "Orders;"}, {"prices", "Prices;"}, {"stock", "Stock;"}};
    for (const auto& [file, unitName] : units) {
        SCOPED_TRACE(file);
        const auto pages = PdfPageLines(dir.filePath(QStringLiteral("listings/%1.pdf").arg(file)));
        ASSERT_FALSE(pages.empty());
        const auto& first = pages.front();
        EXPECT_NE(std::find(first.begin(), first.end(), std::string("unit ") + unitName), first.end());
    }
    EXPECT_EQ(ReadFileBytes(earlier.toStdString()), "an earlier job");

    // The folder stays for the next command.
    Highlight(2);
    DocForm->PrintUnitMenu->trigger();
    EXPECT_EQ(proposals.back(), dir.filePath("listings/prices.pdf"));
}

// Printed after a unit, each listing proposes a file of its own, and the unit's file is left
// as it was printed; on no page of them do two words overlap or a word leave the sheet.
TEST_F(WholeProjectPdfTest, the_index_routine_list_and_project_source_are_proposed_files_of_their_own_names)
{
    QDir().mkpath(dir.filePath("earlier"));
    QDir().mkpath(dir.filePath("listings"));
    PrintToFile(dir.filePath("earlier/listing.pdf"));
    chooseFile = [this](QPrinter& qt) {
        if (proposals.size() == 1) qt.setOutputFileName(dir.filePath("listings/orders.pdf"));
    };
    Highlight(1);
    DocForm->PrintUnitMenu->trigger();
    DocForm->PrintIndexCreated->trigger();
    DocForm->PrintProcMenu->trigger();
    DocForm->PrintProjMenu->trigger();

    const std::vector<QString> files{dir.filePath("earlier/orders.pdf"), dir.filePath("listings/bookshop-index.pdf"),
                                     dir.filePath("listings/orders-routines.pdf"), dir.filePath("listings/bookshop.pdf")};
    EXPECT_EQ(proposals, files);
    for (std::size_t file = 1; file < files.size(); ++file) {
        EXPECT_TRUE(QFileInfo::exists(files[file])) << files[file].toStdString();
        EXPECT_EQ(PdfLayoutFaults(files[file]), std::vector<std::string>{}) << files[file].toStdString();
    }
    EXPECT_EQ(PdfLayoutFaults(dir.filePath("listings/orders.pdf")), std::vector<std::string>{});
    const auto unitPages = PdfPageLines(dir.filePath("listings/orders.pdf"));
    ASSERT_FALSE(unitPages.empty());
    EXPECT_NE(std::find(unitPages[0].begin(), unitPages[0].end(), "unit Orders;"), unitPages[0].end());
}

TEST_F(WholeProjectPdfTest, the_index_gives_every_routine_the_page_its_unit_listing_prints_its_heading_on)
{
    PrintToFile(dir.filePath("listing.pdf"));
    std::map<std::string, std::vector<std::string>> routines;
    const std::vector<std::string> units = UnitFileNames();
    for (int unit = 0; unit < static_cast<int>(units.size()); ++unit) {
        Highlight(unit);
        routines[units[static_cast<std::size_t>(unit)]] = DocForm->PickList2->ItemTexts();
    }
    Highlight(0);
    DocForm->EntireProjMenu->trigger();
    ASSERT_TRUE(DocForm->PrintIndexCreated->isEnabled());
    chooseFile = [this](QPrinter& qt) { qt.setOutputFileName(dir.filePath("index.pdf")); };
    DocForm->PrintIndexCreated->trigger();

    std::map<std::string, QString> unitPdfs;
    for (const std::string& unit : units)
        unitPdfs[unit] = dir.filePath(QFileInfo(QString::fromStdString(unit)).completeBaseName() + ".pdf");
    const std::vector<IndexRow> rows = PrintedIndexRows(dir.filePath("index.pdf"));
    ExpectEveryRoutineIndexed(routines, rows);
    ExpectHeadingsWhereTheIndexSays(rows, unitPdfs);
    // The stock unit runs over several pages, and its routines are found on all of them.
    std::set<int> stockPages;
    for (const IndexRow& row : rows)
        if (row.unit == "stock.pas") stockPages.insert(row.page);
    EXPECT_GE(stockPages.size(), 5u);
}

} // namespace
