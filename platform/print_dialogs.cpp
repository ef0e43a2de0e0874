#include "print_dialogs.h"

#include "hourglass_cursor.h"
#include "printer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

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

// The output-file field is as wide as the path it holds, so the whole path shows, up to most
// of the screen's width.
void FitFieldToText(QLineEdit& field)
{
    const QFontMetrics metrics = field.fontMetrics();
    // The size hint holds 17 "x" and the room around the text: frame, margins, cursor.
    const int room = field.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    int width = metrics.horizontalAdvance(field.text()) + room + 1;
    if (const QScreen* screen = field.screen()) width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    field.setMinimumWidth(std::max(width, field.sizeHint().width()));
}

// What both uses of Qt's print dialog share: the paper and orientation under Properties,
// and an output-file field that shows its whole path.
void PrepareDialog(QPrintDialog& dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        FitFieldToText(*field);
        QObject::connect(field, &QLineEdit::textChanged, field, [field] { FitFieldToText(*field); });
    }
}

bool ShowPrintDialog(TPrintDialog& request, QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.poPageNums);
    PrepareDialog(dialog);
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
    UsePdfLayoutResolution(printer);
    return true;
}

// Qt's print dialog chooses the printer and, under Properties, its paper and orientation,
// which the printer keeps for the runs that follow; shown for set-up it confirms with OK
// instead of printing. Printing to a PDF file stays among its printers, the one choice on a
// machine without any printer.
bool ShowPrinterSetupDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QObject::tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    PrepareDialog(dialog);
    for (auto* box : dialog.findChildren<QDialogButtonBox*>())
        if (auto* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QObject::tr("OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    UsePdfLayoutResolution(printer);
    return true;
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
