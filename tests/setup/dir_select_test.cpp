/*
 * Drives the installer's destination dialog as a user would, with key presses and button clicks,
 * and checks the text, the resolved path, the boxes shown and the directories made on disk. Each
 * dialog gets the directory of a temporary medium, from which it reads its default and against
 * which it resolves relative input. AnsweringMessageBox stands in for the message boxes, so it has
 * to exist before OK is clicked. The table of OK cases covers the outcomes of making the
 * directory, and the last test calls MakeDirectory() without a dialog.
 */
#include "setup/dir_select.h"
#include "setup/make_directory.h"

#include "setup_medium.h"
#include "support/answering_message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sends key presses instead of calling setText(), because the dropping of spaces applies to
// typing: the default directory in a later test keeps its space.
void Type(QLineEdit& edit, const std::string& text)
{
    for (char c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(c)));
        QApplication::sendEvent(&edit, &press);
    }
}

// Every box shown, as "caption: text", one after the other.
std::string Shown(const AnsweringMessageBox& boxes)
{
    std::string shown;
    for (const auto& box : boxes.Shown()) shown += box.caption + ": " + box.text;
    return shown;
}

// Counts the signal apart from the dialog's result, so that a test can tell a refused OK, which
// must not emit it, from a real cancel.
void CountCancels(TfrmDirSelect& dialog, int& count)
{
    QObject::connect(&dialog, &TfrmDirSelect::cancelPressed, [&count] { ++count; });
}

class DirSelect : public ::testing::Test {
protected:
    SetupMedium medium;
};

TEST_F(DirSelect, empty_text_is_refused_and_the_dialog_stays)
{
    AnsweringMessageBox boxes;
    TfrmDirSelect dialog(medium.Dir());
    dialog.show();
    dialog.btnOK->click();
    EXPECT_EQ(Shown(boxes), "Information: You must enter a valid drive / directory!");
    EXPECT_TRUE(dialog.isVisible());
    // The dialog is still open, so the result has to be something other than Accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(DirSelect, typed_spaces_are_dropped_and_letters_keep_their_case)
{
    TfrmDirSelect dialog(medium.Dir());
    dialog.show();
    Type(*dialog.edtDestDir, "My App");
    EXPECT_EQ(dialog.DestinationText(), "MyApp");
}

TEST_F(DirSelect, the_129th_character_cannot_be_typed)
{
    TfrmDirSelect dialog(medium.Dir());
    dialog.show();
    // The tail differs from the rest, so the comparison shows that the new characters were dropped
    // and did not push out earlier ones.
    Type(*dialog.edtDestDir, std::string(128, 'a') + "bc");
    EXPECT_EQ(dialog.DestinationText(), std::string(128, 'a'));
}

TEST_F(DirSelect, default_dir_is_shown_as_written_and_empty_when_missing)
{
    {
        TfrmDirSelect dialog(medium.Dir());
        dialog.show();
        EXPECT_EQ(dialog.DestinationText(), "");
    }
    // Written after the first dialog is gone: the second one, built on the same directory, now
    // finds a default.
    medium.Write("setup.lst", "[Options]\r\nDefaultDir=C:\\My Apps\\Tool\r\n");
    TfrmDirSelect dialog(medium.Dir());
    dialog.show();
    EXPECT_EQ(dialog.DestinationText(), "C:\\My Apps\\Tool");
    // The path turns backslashes into slashes and has no notion of drives: "C:" becomes an
    // ordinary directory name below the medium. The text shown stays as written.
    EXPECT_EQ(dialog.DestinationPath(), medium.Dir() + "/C:/My Apps/Tool");
}

TEST_F(DirSelect, relative_destination_is_made_in_the_medium_directory_and_given_in_full)
{
    TfrmDirSelect dialog(medium.Dir());
    dialog.show();
    dialog.edtDestDir->setText(QStringLiteral("APP"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.DestinationText(), "APP");
    // "APP" is resolved against the medium directory and not the working directory of the test
    // program.
    EXPECT_EQ(dialog.DestinationPath(), medium.Path("APP"));
    EXPECT_TRUE(fs::is_directory(medium.Path("APP")));
}

// One row for pressing OK with a given state of the disk. The names are relative because the
// medium's temporary directory is not known until the test runs.
struct OkCase {
    const char* label;
    std::string existingDir;   // made before OK, relative to the medium ("" for none)
    std::string existingFile;  // likewise
    std::string typed;         // relative to the medium; "\" stays as typed
    int answer;                // to the one question, if any
    bool accepted;
    std::string message;       // "caption: text" with @ for the destination text, "" for none
    std::string madeDir;       // a directory that must exist afterwards ("" for none)
    std::string notMade;       // a path that must not exist afterwards ("" for none)
};

// GoogleTest finds this by the argument's type and prints the label for a failed row instead of
// the bytes of the struct.
void PrintTo(const OkCase& row, std::ostream* out) { *out << row.label; }

// Only the last part of a path is created, so a missing parent and a parent that is a file both
// give code 3, and NEWDIR must not appear. A file under the wanted name gives code 80. That row
// answers IDYES, so a dialog that took the file for an existing directory would be caught by the
// question it shows.
const OkCase kOkCases[] = {
    {"new_directory_is_made", "", "", "APP", IDOK, true, "", "APP", ""},
    {"backslash_is_read_as_slash", "BASE", "", "BASE\\APP", IDOK, true, "", "BASE/APP", ""},
    {"missing_parent_gives_code_3_and_makes_nothing", "", "", "NEWDIR/SUB", IDOK, false,
     "Warning: Error (3) creating directory :@", "", "NEWDIR"},
    {"existing_answered_yes_is_used", "APP", "", "APP", IDYES, true,
     "Confirm: That directory already exists. Do you want to use it?", "APP", ""},
    {"existing_answered_no_stays", "APP", "", "APP", IDNO, false,
     "Confirm: That directory already exists. Do you want to use it?", "APP", ""},
    {"a_file_of_that_name_is_no_existing_directory", "", "APP", "APP", IDYES, false,
     "Warning: Error (80) creating directory :@", "", ""},
    {"a_parent_that_is_a_file_is_path_not_found", "", "FILE", "FILE/APP", IDOK, false,
     "Warning: Error (3) creating directory :@", "", ""},
};

class DirSelectOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(DirSelectOk, makes_the_directory_or_keeps_the_dialog_open)
{
    const OkCase& row = GetParam();
    SetupMedium medium;
    // Disk state comes first, the dialog second, so that OK meets what the row describes.
    if (!row.existingDir.empty()) fs::create_directory(medium.Path(row.existingDir));
    if (!row.existingFile.empty()) medium.Write(row.existingFile, "x");
    AnsweringMessageBox boxes({row.answer});
    TfrmDirSelect dialog(medium.Dir());
    int cancelled = 0;
    CountCancels(dialog, cancelled);
    dialog.show();
    const std::string typed = medium.Dir() + "/" + row.typed;
    dialog.edtDestDir->setText(QString::fromStdString(typed));
    dialog.btnOK->click();

    std::string expected = row.message;
    // Fills in the full path now that it is known: ":@" becomes ":" followed by the medium
    // directory, a slash and the typed part.
    if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, typed);
    EXPECT_EQ(Shown(boxes), expected);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, row.accepted);
    EXPECT_EQ(dialog.isVisible(), !row.accepted);
    // The text stays exactly as entered, even where the path was read with its backslash as a
    // slash.
    EXPECT_EQ(dialog.DestinationText(), typed);
    EXPECT_EQ(cancelled, 0);
    if (!row.madeDir.empty()) {
        EXPECT_TRUE(fs::is_directory(medium.Path(row.madeDir)));
    }
    if (!row.notMade.empty()) {
        EXPECT_FALSE(fs::exists(medium.Path(row.notMade)));
    }
}

// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DirSelectOk, ::testing::ValuesIn(kOkCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DirSelect, cancel_and_esc_end_with_cancel_and_close_the_installer)
{
    for (bool byEsc : {false, true}) {
        TfrmDirSelect dialog(medium.Dir());
        int cancelled = 0;
        CountCancels(dialog, cancelled);
        dialog.show();
        if (byEsc) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Sent to the edit field, where the focus is in use. The field leaves Esc unhandled,
            // and Qt passes the key on to the dialog.
            QApplication::sendEvent(dialog.edtDestDir, &esc);
        } else {
            dialog.btnCancel->click();
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << (byEsc ? "Esc" : "Cancel");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(cancelled, 1);
    }
}

TEST_F(DirSelect, enter_presses_ok)
{
    TfrmDirSelect dialog(medium.Dir());
    dialog.show();
    dialog.edtDestDir->setText(QString::fromStdString(medium.Path("APP")));
    // The key again goes to the edit field and must reach the OK button from there, directory
    // creation included.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.edtDestDir, &enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(fs::is_directory(medium.Path("APP")));
}

TEST_F(DirSelect, button_glyphs_are_built_in)
{
    TfrmDirSelect dialog(medium.Dir());
    // A null pixmap would mean that the picture could not be loaded; the OK button needs one for
    // its disabled state as well.
    EXPECT_FALSE(dialog.btnOK->icon().pixmap(16).isNull());
    EXPECT_FALSE(dialog.btnOK->icon().pixmap(16, QIcon::Disabled).isNull());
    EXPECT_FALSE(dialog.btnCancel->icon().pixmap(16).isNull());
}

TEST(MakeDirectory, refusal_by_permission_is_not_taken_as_existing)
{
    // Permission bits do not hold root back, so the directory would be made and the check would
    // fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    SetupMedium medium;
    const std::string locked = medium.Path("LOCKED");
    fs::create_directory(locked);
    // Readable and searchable but not writable: the new name can be looked up and is absent, yet
    // it cannot be created.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(MakeDirectory(locked + "/APP"), kDosCannotMake);
    // Write permission is given back so that the temporary medium can be removed afterwards.
    fs::permissions(locked, fs::perms::owner_all);
}

} // namespace
