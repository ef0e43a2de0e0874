// A whole installation through the installer's windows: a two-disk medium with compressed
// and plain files, a program group of two items, three INI entries, one alias and one task.
#include "setup/dir_select.h"
#include "setup/main_form.h"
#include "setup/medium_directory.h"
#include "setup/progress_form.h"

#include "install_fixture.h"
#include "platform/ini_file.h"
#include "platform/user_directories.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// One length byte and then the characters, so a text may have at most 255 of them. "Path=%I/DATA"
// is written as a byte of value 12 followed by its 12 characters.
std::string Text(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }

// ini.dat: files, each with sections, each with entries, as counted length-prefixed texts.
std::string IniDat(const IniList& files)
{
    // Each count is a single byte too and stands before the items it counts. The data of SetUp()
    // begins with 2 for two files, then the first file's name, 1 for its one section, the
    // section's name and 2 for its entries.
    std::string bytes(1, static_cast<char>(files.size()));
    for (const auto& file : files) {
        bytes += Text(file.name) + std::string(1, static_cast<char>(file.sections.size()));
        for (const auto& section : file.sections) {
            bytes += Text(section.name) + std::string(1, static_cast<char>(section.entries.size()));
            for (const auto& entry : section.entries) bytes += Text(entry);
        }
    }
    return bytes;
}

// A fixed pattern, so a failed run can be repeated with the same bytes. It starts 0, 7, 14 and
// shifts by one more every 13 bytes (byte 13 is 92, not 91), so a block copied twice or left out
// shows up. The zero bytes would cut short anything that handled the data as C strings.
std::string Binary(std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 7 + i / 13) % 256);
    return bytes;
}

// Replaces all permissions of the file with read, write and execute for its owner.
void MakeExecutable(const std::string& path)
{
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The installer's three windows on a medium, made in the program's order; the destination
// dialog is answered with OK.
struct InstallerWindows {
    // The order of the members matters. The dialogs take the main window as parent, and the
    // progress window also its state, so it must be built first. Destruction runs the other way
    // round, so the dialogs leave their parent before it could try to delete them as its children.
    TfrmMain frmMain;
    TfrmDirSelect frmDirSelect;
    TfrmProgress frmProgress;

    explicit InstallerWindows(const std::string& mediumDir)
        : frmMain(mediumDir), frmDirSelect(mediumDir, &frmMain), frmProgress(frmMain.state, &frmMain)
    {
        // The main window has to know both dialogs before it is shown, since showing it sets the
        // installation going.
        frmMain.UseDialogs(frmDirSelect, frmProgress);
    }

    // True when the installer ended by itself, closing its main window.
    bool RunToEnd()
    {
        // The destination dialog is modal and keeps the loop below from going on, so the click has
        // to come from a timer that fires while the dialog is open.
        QTimer pressOk;
        QObject::connect(&pressOk, &QTimer::timeout, [&] {
            // Until the dialog is the active modal window the timer simply tries again 10 ms
            // later.
            if (QApplication::activeModalWidget() != &frmDirSelect) return;
            // Stopped before the click, as the click can run further events and the timer must not
            // press OK a second time.
            pressOk.stop();
            frmDirSelect.btnOK->click();
        });
        pressOk.start(10);
        frmMain.show();
        // The limit is looked at between rounds of event handling; if it runs out, the window is
        // still visible and the result is false.
        const QDeadlineTimer deadline(30'000);
        while (frmMain.isVisible() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return !frmMain.isVisible();
    }
};

// Splits the installation over two directories: the medium holds the first disk, and disk2 is kept
// apart until the installer asks for it. Nothing from disk2 can be found before the prompt.
class EndToEnd : public InstallTest {
protected:
    QTemporaryDir disk2;
    std::string engine = config.File("engine");
    std::string marks = config.File("task-ran.txt");
    const std::string program = "program image " + Binary(3000);
    // More than 65,535 bytes, so a size or position kept in 16 bits would spoil the copy.
    const std::string data = Binary(70'000);

    void SetUp() override
    {
        WriteCompressed(medium.Path("APP.EX_"), program, 'E');
        medium.Write("README.TXT", "Read me\r\n");
        WriteCompressed(disk2.filePath("DATA.DA_").toStdString(), data, 'T');
        // The script appends to the file named by its argument, so the mark file holds one "ran"
        // for each run. A check for exactly "ran\n" fails both when the task did not run and when
        // it ran twice.
        WriteFileBytes(disk2.filePath("RUN.SH").toStdString(), "#!/bin/sh\necho ran >> \"$1\"\n");
        MakeExecutable(disk2.filePath("RUN.SH").toStdString());
        // Ties the parts together by name: APP.EX_ in the file list is APP.EXE in the program
        // group, DATA.DA_ and RUN.SH are listed but lie on disk 2, and the task passes the mark
        // file to RUN.SH. DefaultDir is the fixture's destination, so the dialog needs no typing.
        medium.Write("setup.lst", "[Options]\r\nAppname=My App\r\nDefaultDir=" + Destination() +
                                      "\r\nInsertAlias=True\r\nSpawnTasks=True\r\nIniFiles=True\r\n"
                                      "[Filelist]\r\nAPP.EX_=\r\nREADME.TXT=\r\nDATA.DA_=\r\nRUN.SH=\r\n"
                                      "[PMMappings]\r\nAPP.EXE=My App\r\nREADME.TXT=Read Me\r\n"
                                      "[Tasks]\r\n1=RUN.SH " + marks + "\r\n"
                                      "[ExtraFiles]\r\n1=RUN.SH\r\n"
                                      "[Aliases]\r\n1=MYDATA," + Destination() + "/DATA,\r\n");
        // The placeholders are replaced during installation: "Path=%I/DATA" ends up as the
        // destination followed by /DATA, and "Config=%w" as the configuration directory. The first
        // file is the WIN.INI that already holds the engine entry.
        medium.Write("ini.dat", IniDat({{"%W/WIN.INI", {{"[My App]", {"Path=%I/DATA", "Config=%w"}}}},
                                        {"%I/APP.INI", {{"[Setup]", {"Home=%i"}}}}}));
        // The engine directory must be there and be named in WIN.INI, or the alias step would
        // report an error instead of success.
        QDir().mkpath(QString::fromStdString(engine));
        TIniFile(config.File("WIN.INI")).WriteString("IDAPI", "DLLPATH", engine);
    }

    // The medium's second disk is copied into place when the prompt for it comes.
    int Answer(const MessageBoxRequest& request)
    {
        // QFile::copy carries the permissions over, so RUN.SH stays executable, and it does not
        // overwrite, so files already on the medium are left alone.
        if (request.text.rfind("File ", 0) == 0)
            for (const auto& name : QDir(disk2.path()).entryList(QDir::Files))
                QFile::copy(disk2.filePath(name), QString::fromStdString(medium.Path(name.toStdString())));
        // This question expects Yes or No; the IDOK given to the other boxes would not accept the
        // directory.
        if (request.text.rfind("That directory already exists", 0) == 0) return IDYES;
        return IDOK;
    }
};

TEST_F(EndToEnd, two_disk_installation_puts_everything_in_place)
{
    answer = [this](const MessageBoxRequest& request) { return Answer(request); };
    InstallerWindows installer(medium.Dir());
    ASSERT_TRUE(installer.RunToEnd());

    // The whole list is compared, so the order of the steps is checked too: the directory
    // question, the start, the disk prompt in the middle of copying, the alias and the closing
    // box, with nothing in between.
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{
                  "That directory already exists. Do you want to use it?",
                  "Setup is now ready to begin the installation. Click OK to start, or CANCEL to quit setup.",
                  "File " + medium.Path("DATA.DA_") + " not found. Insert disk 2 and click OK. Click CANCEL to quit setup",
                  "Alias MYDATA set successfully.", "Installation successful. Click OK to quit setup."}));
    EXPECT_EQ(installer.frmProgress.windowTitle(), "Install Progress - Disk 2");
    EXPECT_FALSE(installer.frmProgress.isVisible());

    // Compressed files appear under their expanded names and with their original content,
    // whichever disk they came from.
    EXPECT_EQ(ReadFileBytes(Installed("APP.EXE")), program);
    EXPECT_EQ(ReadFileBytes(Installed("README.TXT")), "Read me\r\n");
    EXPECT_EQ(ReadFileBytes(Installed("DATA.DAT")), data);
    EXPECT_EQ(ReadFileBytes(Installed("RUN.SH")), ReadFileBytes(disk2.filePath("RUN.SH").toStdString()));

    const std::string applications = JoinPath(UserDataDirectory(), "applications");
    // The exact list is expected, so the user data directory must hold no other launchers. The
    // names are the group and the file in lower case with hyphens for blanks and dots: "My App"
    // and "APP.EXE" give my-app-app-exe.
    const QStringList launchers = QDir(QString::fromStdString(applications)).entryList(QDir::Files);
    EXPECT_EQ(launchers, (QStringList{"qxsetup-my-app-app-exe.desktop", "qxsetup-my-app-readme-txt.desktop"}));
    for (const auto& file : launchers)
        EXPECT_EQ(QProcess::execute("desktop-file-validate", {QString::fromStdString(applications) + "/" + file}), 0)
            << file.toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(config.File("menus/applications-merged/qxsetup-my-app.menu"))));

    const TIniFile winIni(config.File("WIN.INI"));
    EXPECT_EQ(winIni.ReadString("My App", "Path", ""), Destination() + "/DATA");
    EXPECT_EQ(winIni.ReadString("My App", "Config", ""), config.Path());
    EXPECT_EQ(winIni.ReadString("IDAPI", "DLLPATH", ""), engine) << "other entries are kept";
    EXPECT_EQ(TIniFile(Installed("APP.INI")).ReadString("Setup", "Home", ""), Destination());
    EXPECT_EQ(TIniFile(engine + "/aliases.ini").ReadString("MYDATA", "PATH", ""), Destination() + "/DATA");
    EXPECT_EQ(ReadFileBytes(marks), "ran\n");
}

// Puts the working directory back however the test ends.
class KeptWorkingDirectory {
public:
    ~KeptWorkingDirectory() { fs::current_path(saved_); }

private:
    // Taken when the object is made, so it must be created before the test changes directory.
    fs::path saved_ = fs::current_path();
};

// Compares whole path components: /a/b/c lies inside /a/b, but /a/bc does not, which a comparison
// of plain text would get wrong. The directory counts as inside itself. Links are not resolved
// here, so both paths must be given in resolved form.
bool IsInside(const fs::path& path, const fs::path& directory)
{
    const auto [end, _] = std::mismatch(directory.begin(), directory.end(), path.begin(), path.end());
    return end == directory.end();
}

// What of the process lies in the directory: its working directory and its open files.
std::vector<std::string> HeldInside(const fs::path& directory)
{
    std::vector<std::string> held;
    if (IsInside(fs::current_path(), directory)) held.push_back("working directory " + fs::current_path().string());
    // On Linux this directory has one link for each open descriptor, pointing at the open file.
    // Sockets and pipes have targets that are no paths in the directory and so drop out.
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The error code form is used because a descriptor may be gone by the time its link is
        // read; such an entry is skipped instead of ending the test with an exception.
        const fs::path target = fs::read_symlink(fd.path(), error);
        if (!error && IsInside(target, directory)) held.push_back("open file " + target.string());
    }
    return held;
}

// A removable medium: setup is started in the first disk's directory, and while the prompt
// for disk 2 is open that disk is unmounted and the second mounted at the same place.
TEST_F(EndToEnd, second_disk_mounted_in_place_of_the_first_at_the_prompt_is_read_afresh)
{
    const KeptWorkingDirectory kept;
    // Setup is started from within the medium, which would keep a real disk busy.
    // TakeSetupMedium() must return its full path and leave the directory, as the check at the
    // prompt shows.
    fs::current_path(medium.Dir());
    const std::string mediumDir = TakeSetupMedium();
    // The resolved form matters later, as HeldInside() compares it with the resolved targets of
    // the links.
    EXPECT_EQ(fs::path(mediumDir), fs::canonical(medium.Dir()));

    QTemporaryDir unmounted;
    std::vector<std::string> heldAtPrompt;
    int prompts = 0;
    answer = [&](const MessageBoxRequest& request) {
        // The count goes up for disk prompts only, and the exchange happens at the first. A
        // repeated prompt would raise the count and fail the check below.
        if (request.text.rfind("File ", 0) == 0 && ++prompts == 1) {
            // Recorded before the move, because afterwards the links of open files would show the
            // new place and no longer the medium's.
            heldAtPrompt = HeldInside(mediumDir);
            // Moving the directory away and making a new one under the same path acts like a
            // change of mount: whoever kept the old directory open would go on seeing disk 1. The
            // new one holds just DATA.DA_ and RUN.SH, so anything needed from setup.lst or ini.dat
            // must have been read earlier.
            fs::rename(mediumDir, unmounted.filePath("disk1").toStdString());
            fs::create_directory(mediumDir);
            for (const auto& file : fs::directory_iterator(disk2.path().toStdString()))
                fs::copy_file(file.path(), fs::path(mediumDir) / file.path().filename());
        }
        if (request.text.rfind("That directory already exists", 0) == 0) return int(IDYES);
        return int(IDOK);
    };
    InstallerWindows installer(mediumDir);
    ASSERT_TRUE(installer.RunToEnd());

    EXPECT_EQ(heldAtPrompt, std::vector<std::string>{}) << "the first disk could not be unmounted";
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(ShownTexts().back(), "Installation successful. Click OK to quit setup.");
    // APP.EX_ was copied before the exchange and DATA.DA_ after it, so the two checks cover both
    // disks.
    EXPECT_EQ(ReadFileBytes(Installed("APP.EXE")), program);
    EXPECT_EQ(ReadFileBytes(Installed("DATA.DAT")), data);
    EXPECT_EQ(ReadFileBytes(marks), "ran\n") << "the task ran from the second disk";
}

} // namespace
