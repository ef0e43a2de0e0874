// Units of either encoding opened in the main window: the copy window and the clipboard show
// the text as it was written, while the lines of the listing model keep their bytes.
#include "main_window_fixture.h"

#include "platform/explorer_button.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/main/copy_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class SourceTextShown : public MainWindowTest {
protected:
    void SetUp() override { Start(); }

    // Opens the unit, copies all its routines and returns what the copy window showed; the
    // clipboard must hold the same.
    QString CopyAllRoutines(const std::string& path)
    {
        DocForm->ParsePas(path);
        DocForm->SelectBtn->click();
        QString shown;
        QTimer::singleShot(0, frmCopy, [&shown] {
            shown = frmCopy->Memo1->toPlainText();
            frmCopy->SpeedButton11->click();
            frmCopy->CopyBtn->click();
        });
        DocForm->CopyBtn->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
        return shown;
    }
};

TEST_F(SourceTextShown, utf8_unit_written_on_linux_shows_its_characters)
{
    const QString text = CopyAllRoutines(TESTS_DIR "/source/fixtures/unit_scanner/sizes.pas");
    EXPECT_EQ(DocForm->PickList2->Count(), 6);
    EXPECT_TRUE(text.contains(QStringLiteral("{ Maße der Bögen }"))) << text.toStdString();
}

TEST_F(SourceTextShown, windows_1252_unit_shows_euro_dashes_and_quotes)
{
    const QString text = CopyAllRoutines(FIXTURE_DIR "/copy/legacy.pas");
    EXPECT_TRUE(text.contains(QStringLiteral("{ Gibt den Preis in € zurück – „Euro“ }"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("' € '"))) << text.toStdString();
}

TEST_F(SourceTextShown, line_cut_inside_a_utf8_character_keeps_its_bytes_and_shows_the_whole_ones)
{
    // 2 + 2 × 150 bytes: the 255th byte is the first of an "ö".
    std::string comment = "//";
    for (int i = 0; i < 150; ++i) comment += "\xC3\xB6";
    QTemporaryDir dir;
    const std::string path = dir.filePath("notes.pas").toStdString();
    WriteFileBytes(path, "unit Notes;\nimplementation\nprocedure Note;\nbegin\n" + comment + "\nend;\nend.\n");
    const QString text = CopyAllRoutines(path);

    const std::vector<std::string> lines = DocForm->UnitLines.Strings();
    const auto kept = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& line) { return line.starts_with("//"); });
    ASSERT_NE(kept, lines.end());
    EXPECT_EQ(*kept, comment.substr(0, 255));
    EXPECT_TRUE(text.split(QLatin1Char('\n')).contains(QStringLiteral("//") + QString(126, QChar(0xF6))))
        << text.toStdString();
}

} // namespace
