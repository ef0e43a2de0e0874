// "Entire project" as a whole process, on the program's own main window: the project opened,
// then every unit read and printed to a PDF file of its own (letter paper, 300 dpi, numbered
// lines, header and footer), each print dialog answered with the file it proposes. The
// settings live in a temporary directory, so the user's own are neither read nor written.
// Its peer, a2ps with Pascal pretty-printing through ps2pdf, and the set of units are
// entire_project_peers.sh's, e.g.
//   bench_entire_project PROJECT.dpr OUTDIR
// Prints the units and the time taken to standard error; exits with 1 when a message came up.
#include "platform/application.h"
#include "platform/font_substitutes.h"
#include "platform/message_box.h"
#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/main/doc_form.h"
#include "scrivora/main/start_up.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Courier New for the text, Arial bold for header and footer, 0.75 inch margins all round,
// as a2ps prints.
constexpr const char* kSettings = "[Fonts]\r\nBName=Courier New\r\nBSize=10\r\nHName=Arial\r\nHSize=10\r\nHStyle=1\r\n"
                                  "[Margins]\r\nTop=0\r\nBottom=0\r\nLeft=0\r\nRight=0\r\nSpace=0\r\n"
                                  "[Switch]\r\nLineNo=1\r\nHeader=1\r\nFooter=1\r\n[Header]\r\nLine1A=2\r\nLine3B=3\r\n";

bool WriteSettings(const QTemporaryDir& config)
{
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QDir(config.path()).mkpath(QStringLiteral("scrivora"));
    QFile file(config.filePath(QStringLiteral("scrivora/scriva.ini")));
    return file.open(QIODevice::WriteOnly) && file.write(kSettings) > 0;
}

// The first unit's dialog proposes its own file in the folder of the file printed to last.
void PrintToFolder(const QString& folder)
{
    QDir().mkpath(folder);
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(QDir(folder).filePath(QStringLiteral("project.pdf")));
    qt.setPageSize(QPageSize(QPageSize::Letter));
    UsePdfLayoutResolution(qt);
    Printer().DeviceChanged();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROJECT.dpr OUTDIR\n", argv[0]);
        return 2;
    }
    // A command-line run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    InstallFontSubstitutes();
    TApplication::setApplicationName("Scrivora");
    QTemporaryDir config;
    if (!WriteSettings(config)) {
        std::fprintf(stderr, "cannot write the settings file in %s\n", qPrintable(config.path()));
        return 1;
    }
    int messages = 0;
    SetMessageBoxHandler([&messages](const MessageBoxRequest& box) {
        std::fprintf(stderr, "message: %s\n", box.text.c_str());
        ++messages;
        return static_cast<int>(IDOK);
    });
    SetPrintDialogHandler([](TPrintDialog&) { return true; });

    QElapsedTimer timer;
    timer.start();
    CreateForms();
    PrintToFolder(QString::fromLocal8Bit(argv[2]));
    DocForm->ParseDpr(argv[1]);
    // The user clicks a unit, which enables the print commands, then Entire project.
    DocForm->PickList1->SetItemIndex(0);
    DocForm->PickList1Click();
    if (!DocForm->EntireProjMenu->isEnabled()) {
        std::fprintf(stderr, "%s lists no unit to print\n", argv[1]);
        return 1;
    }
    DocForm->EntireProjMenu->trigger();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::fprintf(stderr, "%d units in %.3f s, %d messages\n", DocForm->PickList1->Count(), seconds, messages);
    FreeForms();
    return messages == 0 ? 0 : 1;
}
