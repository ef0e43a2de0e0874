// "Entire project" and the index printed through a real CUPS print queue, the cups-pdf
// virtual printer of a scheduler of the test's own, against the same road printed to files.
#include "print_queue_environment.h"

#include "../main/whole_project_pdf_fixture.h"

#include <QDir>
#include <QFile>

namespace {

class WholeProjectQueueTest : public WholeProjectPdfTest {
protected:
    void SetUp() override
    {
        if (queue.Forbidden()) GTEST_SKIP() << "This machine does not let a test run its own CUPS scheduler: " << queue.Failure();
        ASSERT_EQ(queue.Failure(), "");
        WholeProjectPdfTest::SetUp();
    }
    void TearDown() override
    {
        for (const QString& pdf : arrived) QFile::remove(pdf);
        WholeProjectPdfTest::TearDown();
    }

    // Entire project, then the index, with the printer the print dialog has at that moment.
    void PrintEntireProjectAndIndex()
    {
        Highlight(0);
        DocForm->EntireProjMenu->trigger();
        DocForm->PrintIndexCreated->trigger();
    }

    // The PDF the queue made of the job of that title, noted for removal.
    QString Arrived(const std::string& title)
    {
        const QString pdf = queue.ArrivedPdf(title);
        if (!pdf.isEmpty()) arrived.push_back(pdf);
        return pdf;
    }

    PrivatePrintQueue& queue = SharedPrintQueue();
    std::vector<QString> arrived;
};

TEST_F(WholeProjectQueueTest, the_queue_delivers_every_unit_and_the_index_as_printing_to_files_does)
{
    QDir().mkpath(dir.filePath("files"));
    PrintToFile(dir.filePath("files/listing.pdf"));
    chooseFile = [this](QPrinter& qt) {
        if (proposals.size() == 5) qt.setOutputFileName(dir.filePath("files/index.pdf"));
    };
    PrintEntireProjectAndIndex();

    // The user picks the queue's printer in the first dialog, as Qt's dialog takes it: no
    // file; the later dialogs keep it.
    chooseFile = [](QPrinter& qt) {
        if (qt.printerName() == PrivatePrintQueue::kQueueName) return;
        qt.setOutputFileName({});
        qt.setPrinterName(PrivatePrintQueue::kQueueName);
        qt.setPageSize(QPageSize(QPageSize::Letter));
    };
    PrintEntireProjectAndIndex();
    ASSERT_EQ(Printer().QtPrinter()->outputFormat(), QPrinter::NativeFormat);

    std::map<std::string, QString> unitPdfs;
    for (int unit = 0; unit < DocForm->PickList1->Count(); ++unit) {
        const std::string path = DocForm->PickList1->Item(unit);
        const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
        unitPdfs[name] = Arrived(LowerCase(path));
    }
    const QString index = Arrived(LowerCase(DocForm->MainFileName.str()));
    for (const auto& [name, pdf] : unitPdfs) ASSERT_FALSE(pdf.isEmpty()) << name << " did not arrive\n" << queue.SchedulerLog();
    ASSERT_FALSE(index.isEmpty()) << "the index did not arrive\n" << queue.SchedulerLog();

    std::map<std::string, QString> files;
    for (const auto& [name, pdf] : unitPdfs) files[name] = dir.filePath("files/" + QFileInfo(QString::fromStdString(name)).completeBaseName() + ".pdf");
    files["index"] = dir.filePath("files/index.pdf");
    unitPdfs["index"] = index;
    for (const auto& [name, pdf] : unitPdfs) {
        SCOPED_TRACE(name);
        const auto printed = PdfPageLines(files[name], true);
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(PdfPageLines(pdf, true), printed);
        EXPECT_NE(RunTool("pdfinfo", {pdf}).find("612 x 792 pts (letter)"), std::string::npos) << RunTool("pdfinfo", {pdf});
    }
    unitPdfs.erase("index");
    ExpectHeadingsWhereTheIndexSays(PrintedIndexRows(index), unitPdfs);
}

} // namespace
