// The real Qt dialogs behind the seams, closed by a timer as a person would close them.
#include "platform/print_dialogs.h"
#include "platform/printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs check on the modal dialog once it is up, then cancels it.
void WhenDialogShows(std::function<void(QDialog&)> check)
{
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog came up";
        check(*dialog);
        dialog->reject();
    });
}

TEST(PrintDialogsTest, printer_setup_shows_the_qt_print_dialog_confirming_with_ok_and_offering_pdf)
{
    SetPrinterDevice(MakeQtPrintDevice());
    bool seen = false;
    WhenDialogShows([&](QDialog& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), "Print Setup");
        const auto boxes = dialog.findChildren<QDialogButtonBox*>();
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes.front()->button(QDialogButtonBox::Ok)->text(), "OK");
        QStringList printers;
        for (const QComboBox* box : dialog.findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i) printers << box->itemText(i);
        EXPECT_TRUE(printers.contains("Print to File (PDF)")) << printers.join(", ").toStdString();
    });
    EXPECT_FALSE(TPrinterSetupDialog().Execute());
    EXPECT_TRUE(seen);
}

TEST(PrintDialogsTest, cancelling_the_print_dialog_keeps_the_range_asked_for)
{
    SetPrinterDevice(MakeQtPrintDevice());
    TPrintDialog request;
    request.poPageNums = true;
    request.MinPage = 1;
    request.MaxPage = 32767;
    request.FromPage = 1;
    request.ToPage = 32767;
    bool seen = false;
    WhenDialogShows([&](QDialog& dialog) {
        seen = true;
        auto& print = static_cast<QPrintDialog&>(dialog);
        EXPECT_TRUE(print.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_EQ(print.maxPage(), 32767);
    });
    EXPECT_FALSE(request.Execute());
    EXPECT_TRUE(seen);
    EXPECT_EQ(request.FromPage, 1);
    EXPECT_EQ(request.ToPage, 32767);
}

} // namespace
