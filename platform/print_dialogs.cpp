#include "print_dialogs.h"

#include "hourglass_cursor.h"
#include "pascal_text.h"
#include "printer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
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

// The folder of the file printed to last, kept while the printer prints on paper.
QString& LastOutputFolder()
{
    static QString folder;
    return folder;
}

void RememberOutputFolder(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        LastOutputFolder() = QFileInfo(printer.outputFileName()).absolutePath();
}

// Before any file was chosen: the current directory when it lies in the home directory,
// else the home directory, as Qt's dialog proposes.
QString FirstOutputFolder()
{
    const QString home = QDir::homePath(), current = QDir::currentPath();
    return current == home || current.startsWith(home + QLatin1Char('/')) ? current : home;
}

QString ProposedOutputFile(const QPrinter& printer, const std::string& outputName)
{
    QString folder = LastOutputFolder();
    if (!printer.outputFileName().isEmpty()) folder = QFileInfo(printer.outputFileName()).absolutePath();
    if (folder.isEmpty()) folder = FirstOutputFolder();
    return QDir(folder).filePath(QFileInfo(PathToQt(outputName)).completeBaseName() + QStringLiteral(".pdf"));
}

// A job printed to a file is proposed a file of its own name, so that jobs printed one after
// another do not go to one file; a dialog that is cancelled leaves the printer's file as it
// was.
class OutputFileProposal {
public:
    OutputFileProposal(QPrinter* printer, const std::string& outputName) : printer_(printer)
    {
        if (!printer_ || outputName.empty()) return;
        proposal_ = ProposedOutputFile(*printer_, outputName);
        if (printer_->outputFormat() != QPrinter::PdfFormat) return;
        previous_ = printer_->outputFileName();
        printer_->setOutputFileName(proposal_);
        restore_ = true;
    }
    ~OutputFileProposal()
    {
        if (restore_) printer_->setOutputFileName(previous_);
    }
    OutputFileProposal(const OutputFileProposal&) = delete;
    OutputFileProposal& operator=(const OutputFileProposal&) = delete;

    // The file the dialog's output field starts with; empty: the printer's own.
    const QString& Proposal() const { return proposal_; }
    void Keep() { restore_ = false; }

private:
    QPrinter* printer_;
    QString proposal_, previous_;
    bool restore_ = false;
};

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

// The output field holds the proposed file also while a printer is chosen, for the moment
// the user turns to printing to a file.
bool ShowPrintDialog(TPrintDialog& request, QPrinter& printer, const QString& outputFile)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.poPageNums);
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); field && !outputFile.isEmpty())
        field->setText(outputFile);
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
    QPrinter* qtPrinter = printer.QtPrinter();
    OutputFileProposal proposal(qtPrinter, OutputName);
    bool confirmed = false;
    const ArrowWhileWaiting arrow;
    if (PrintHandler()) confirmed = PrintHandler()(*this);
    else if (qtPrinter) confirmed = ShowPrintDialog(*this, *qtPrinter, proposal.Proposal());
    if (!confirmed) return false;
    proposal.Keep();
    if (qtPrinter) RememberOutputFolder(*qtPrinter);
    printer.DeviceChanged();
    return true;
}

bool TPrinterSetupDialog::Execute()
{
    TPrinter& printer = Printer();
    bool confirmed = false;
    if (SetupHandler()) confirmed = SetupHandler()(printer);
    else if (QPrinter* qtPrinter = printer.QtPrinter()) confirmed = ShowPrinterSetupDialog(*qtPrinter);
    if (!confirmed) return false;
    if (QPrinter* qtPrinter = printer.QtPrinter()) RememberOutputFolder(*qtPrinter);
    printer.DeviceChanged();
    return true;
}

void SetPrintDialogHandler(PrintDialogHandler handler) { PrintHandler() = std::move(handler); }
void SetPrinterSetupHandler(PrinterSetupHandler handler) { SetupHandler() = std::move(handler); }
