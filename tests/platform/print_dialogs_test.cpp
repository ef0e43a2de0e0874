// The real Qt dialogs behind the seams, closed by a timer as a person would close them.
#include "platform/print_dialogs.h"
#include "platform/printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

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

// Runs act on the next modal dialog once it is up (a dialog opened from inside act included);
// a dialog that act leaves open, as a failed check does, is cancelled.
void OnNextDialog(std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog came up";
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}

// The widget as it shows once its layouts have followed a change.
QImage Picture(QWidget& widget)
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return widget.grab().toImage();
}

// The folder that SCRIVA_SCREENSHOT_DIR names (tools/print_setup_screenshots.sh), else a
// temporary one.
class PrintSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPrinterDevice(MakeQtPrintDevice());
        folder = qEnvironmentVariableIsSet("SCRIVA_SCREENSHOT_DIR") ? qEnvironmentVariable("SCRIVA_SCREENSHOT_DIR")
                                                                    : temporary.path();
        QDir().mkpath(folder);
    }

    // In the open print dialog: PDF output to the given file, then Properties with the paper
    // and orientation chosen there (pictures of both dialogs kept), then OK.
    void ChoosePdfPaperAndOrientation(QDialog& dialog, const QString& file, const QString& paper, bool landscape)
    {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(field, nullptr);
        field->setText(file);
        auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        ASSERT_TRUE(properties->isVisible()) << "the dialog offers no paper and orientation";
        Picture(dialog).save(folder + "/print_setup.png");
        OnNextDialog([&](QDialog& page) {
            auto* size = page.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            auto* across = page.findChild<QRadioButton*>(QString::fromLatin1(landscape ? "landscape" : "portrait"));
            ASSERT_NE(size, nullptr);
            ASSERT_NE(across, nullptr);
            EXPECT_TRUE(size->isVisible());
            size->setCurrentIndex(size->findText(paper, Qt::MatchStartsWith));
            across->click();
            Picture(page).save(folder + "/print_setup_paper.png");
            page.accept();
        });
        properties->click();
        dialog.accept();
    }

    QTemporaryDir temporary;
    QString folder;
};

TEST_F(PrintSetupTest, paper_and_orientation_chosen_in_print_setup_stay_for_the_runs_that_follow)
{
    const QString pdf = temporary.filePath("listing.pdf");
    OnNextDialog([&](QDialog& dialog) { ChoosePdfPaperAndOrientation(dialog, pdf, "Letter", true); });
    ASSERT_TRUE(TPrinterSetupDialog().Execute());
    EXPECT_FALSE(QImage(folder + "/print_setup_paper.png").isNull());
    // Letter across at 300 dpi: 11 by 8.5 inches.
    const auto expectLetterAcross = [] {
        const PageMetrics metrics = Printer().Metrics();
        EXPECT_EQ(metrics.pixelsPerInchX, 300);
        EXPECT_EQ(metrics.pageWidth, 3300);
        EXPECT_EQ(metrics.pageHeight, 2550);
    };
    expectLetterAcross();

    TPrintDialog run;
    run.poPageNums = true;
    run.MinPage = run.FromPage = 1;
    run.MaxPage = run.ToPage = 32767;
    OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(run.Execute());
    expectLetterAcross();
    EXPECT_EQ(Printer().QtPrinter()->outputFileName(), pdf);
}

// However long the path of the output file, the field shows all of it.
TEST_F(PrintSetupTest, output_file_field_shows_the_whole_path)
{
    const QString pdf = QStringLiteral("/home/someone/Documents/Delphi projects/Accounting 2024/listings/ledger unit listing.pdf");
    Printer().QtPrinter()->setOutputFileName(pdf);
    bool seen = false;
    for (const bool setup : {true, false}) {
        SCOPED_TRACE(setup ? "print setup" : "print dialog");
        OnNextDialog([&](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(field, nullptr);
            seen = true;
            EXPECT_EQ(field->text(), pdf);
            if (setup) Picture(dialog).save(folder + "/print_setup_long_path.png");
            // With the cursor at the end and at the start, no part of the text is scrolled away
            // (the field scrolls its text when it paints).
            const auto cursorX = [field] {
                field->repaint();
                return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            };
            const int textWidth = field->fontMetrics().horizontalAdvance(pdf);
            field->end(false);
            const int endX = cursorX();
            field->home(false);
            const int startX = cursorX();
            EXPECT_GE(endX - startX, textWidth - 1);
            EXPECT_LE(endX, field->width());
            dialog.reject();
        });
        if (setup) TPrinterSetupDialog().Execute();
        else TPrintDialog().Execute();
        EXPECT_TRUE(seen);
    }
}

// Each job printed to a file is proposed one of its own name, in the folder of the file chosen
// last; Qt's dialog asks before that file replaces one that exists.
TEST_F(PrintSetupTest, a_file_of_the_jobs_own_name_is_proposed_and_replaces_a_file_only_when_the_user_agrees)
{
    struct Case {
        const char* label;
        bool fileExists;
        std::optional<QMessageBox::StandardButton> answer;   // to the question whether to replace it
        bool confirmed;
    };
    const Case cases[] = {
        {"a new file: printed to without a question", false, std::nullopt, true},
        {"an existing file, the user says No and then cancels", true, QMessageBox::No, false},
        {"an existing file, the user says Yes", true, QMessageBox::Yes, true},
    };
    QDir().mkpath(temporary.filePath("earlier"));
    const QString earlier = temporary.filePath("earlier/ledger.pdf");
    const QString proposal = temporary.filePath("earlier/accounts.pdf");
    QPrinter& qt = *Printer().QtPrinter();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        qt.setOutputFileName(earlier);
        QFile::remove(proposal);
        if (test.fileExists) {
            QFile file(proposal);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("an earlier listing");
        }
        QString shown, question;
        bool openAfterAnswer = false;
        OnNextDialog([&](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->text();
            if (test.answer) {
                OnNextDialog([&](QDialog& box) {
                    question = static_cast<QMessageBox&>(box).text();
                    static_cast<QMessageBox&>(box).button(*test.answer)->click();
                });
            }
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            openAfterAnswer = dialog.isVisible();
        });
        TPrintDialog run;
        run.OutputName = "accounts.pas";
        EXPECT_EQ(run.Execute(), test.confirmed);
        EXPECT_EQ(shown, proposal);
        EXPECT_EQ(question.isEmpty(), !test.answer) << question.toStdString();
        if (test.answer) EXPECT_TRUE(question.contains(QStringLiteral("already exists"))) << question.toStdString();
        EXPECT_EQ(openAfterAnswer, !test.confirmed);
        EXPECT_EQ(qt.outputFileName(), test.confirmed ? proposal : earlier);
    }
}

// No printer: PDF output is laid out at 300 dpi, whatever resolution Qt gives a new PDF printer.
TEST_F(PrintSetupTest, pdf_output_is_laid_out_at_300_dpi)
{
    QPrinter& qt = *Printer().QtPrinter();
    if (qt.outputFormat() == QPrinter::PdfFormat) EXPECT_EQ(Printer().Metrics().pixelsPerInchX, 300);
    qt.setResolution(1200);
    OnNextDialog([&](QDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(temporary.filePath("out.pdf"));
        dialog.accept();
    });
    ASSERT_TRUE(TPrinterSetupDialog().Execute());
    EXPECT_EQ(qt.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(Printer().Metrics().pixelsPerInchX, 300);
    EXPECT_EQ(Printer().Metrics().pixelsPerInchY, 300);
}

} // namespace
