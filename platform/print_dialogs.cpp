#include "print_dialogs.h"

#include "hourglass_cursor.h"
#include "printer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

PrintDialogHandler& PrintHandler()
{
    static PrintDialogHandler handler;
    return handler;
}

PrinterSetupHandler& SetupHandler()
{
    static PrinterSetupHandler handler;
    return handler;
}

bool ShowPrintDialog(TPrintDialog& request, QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.poPageNums);
    dialog.setMinMax(request.MinPage, request.MaxPage);
    printer.setFromTo(request.FromPage, request.ToPage);
    printer.setPrintRange(QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.printRange() == QPrinter::PageRange) {
        request.FromPage = static_cast<std::int16_t>(printer.fromPage());
        request.ToPage = static_cast<std::int16_t>(printer.toPage());
    }
    // The run prints the range itself; Qt must not drop pages from the job.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return true;
}

// Qt's print dialog chooses the printer, its paper and its orientation; shown for set-up it
// confirms with OK instead of printing. Printing to a PDF file stays among its printers, the
// one choice on a machine without any printer.
bool ShowPrinterSetupDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QObject::tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    for (auto* box : dialog.findChildren<QDialogButtonBox*>())
        if (auto* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QObject::tr("OK"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// The dialog waits for the user under the arrow, also when a command shows the hourglass.
bool TPrintDialog::Execute()
{
    TPrinter& printer = Printer();
    bool confirmed = false;
    const ArrowWhileWaiting arrow;
    if (PrintHandler()) confirmed = PrintHandler()(*this);
    else if (QPrinter* qtPrinter = printer.QtPrinter()) confirmed = ShowPrintDialog(*this, *qtPrinter);
    if (confirmed) printer.DeviceChanged();
    return confirmed;
}

bool TPrinterSetupDialog::Execute()
{
    TPrinter& printer = Printer();
    bool confirmed = false;
    if (SetupHandler()) confirmed = SetupHandler()(printer);
    else if (QPrinter* qtPrinter = printer.QtPrinter()) confirmed = ShowPrinterSetupDialog(*qtPrinter);
    if (confirmed) printer.DeviceChanged();
    return confirmed;
}

void SetPrintDialogHandler(PrintDialogHandler handler) { PrintHandler() = std::move(handler); }
void SetPrinterSetupHandler(PrinterSetupHandler handler) { SetupHandler() = std::move(handler); }
