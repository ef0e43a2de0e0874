#pragma once
// The print dialog (with its page range) and the printer set-up dialog, shown on the
// program's printer. Tests answer them through the handlers instead of a person.
#include <cstdint>
#include <functional>
#include <string>

class TPrinter;

class TPrintDialog {
public:
    bool poPageNums = false;    // the page-range choice is offered
    std::int16_t MinPage = 0, MaxPage = 0;
    std::int16_t FromPage = 0, ToPage = 0;
    // The file name of what is printed ("accounts.pas"). When the printer writes a file, the
    // dialog proposes that name with the extension .pdf in the folder a file was last chosen
    // in; the dialog asks before it replaces a file that exists. Empty: the file of the last
    // job is proposed again.
    std::string OutputName;

    // True when the user confirmed. FromPage and ToPage then hold the range chosen, or their
    // values from before when all pages were chosen.
    bool Execute();
};

class TPrinterSetupDialog {
public:
    // True when the user confirmed; the printer chosen is then the program's printer.
    bool Execute();
};

using PrintDialogHandler = std::function<bool(TPrintDialog&)>;
using PrinterSetupHandler = std::function<bool(TPrinter&)>;
// Empty handlers restore the real dialogs.
void SetPrintDialogHandler(PrintDialogHandler handler);
void SetPrinterSetupHandler(PrinterSetupHandler handler);
