// Qt's print dialog over a real printer: turning from the printer to a file starts from a file
// of the job's own name in the folder a file was last chosen in.
#include "print_queue_environment.h"

#include "platform/print_dialogs.h"
#include "platform/printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(PrintDialogQueueTest, turning_from_a_printer_to_a_file_proposes_the_jobs_own_file_in_the_folder_chosen_last)
{
    PrivatePrintQueue& queue = SharedPrintQueue();
    if (queue.Forbidden()) GTEST_SKIP() << "This machine does not let a test run its own CUPS scheduler: " << queue.Failure();
    ASSERT_EQ(queue.Failure(), "");
    SetPrinterDevice(MakeQtPrintDevice());
    QPrinter& qt = *Printer().QtPrinter();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("listings"));

    // An earlier job went to a file in "listings"; the next one the user sent to the printer.
    SetPrintDialogHandler([&](TPrintDialog&) {
        qt.setOutputFormat(QPrinter::PdfFormat);
        qt.setOutputFileName(dir.filePath("listings/ledger.pdf"));
        return true;
    });
    ASSERT_TRUE(TPrintDialog().Execute());
    SetPrintDialogHandler({});
    qt.setOutputFileName({});
    qt.setPrinterName(PrivatePrintQueue::kQueueName);
    ASSERT_EQ(qt.outputFormat(), QPrinter::NativeFormat);

    QString printerShown, fileShown, question;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        printerShown = printers->currentText();
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        fileShown = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->text();
        // A question of the dialog's own would mean it refuses the file.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->reject();
            }
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible()) dialog->reject();
    });
    TPrintDialog run;
    run.OutputName = "accounts.pas";
    EXPECT_TRUE(run.Execute());
    EXPECT_EQ(question, "");
    EXPECT_EQ(printerShown, PrivatePrintQueue::kQueueName);
    EXPECT_EQ(fileShown, dir.filePath("listings/accounts.pdf"));
    EXPECT_EQ(qt.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(qt.outputFileName(), dir.filePath("listings/accounts.pdf"));
}

} // namespace
