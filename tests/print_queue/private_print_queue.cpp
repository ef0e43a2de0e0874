/*
 * Runs a CUPS scheduler out of a temporary directory, adds one cups-pdf queue to it and finds the
 * PDF files printed there. The constructor writes the configuration, starts cupsd, waits for its
 * socket and only then adds the queue; a step that fails leaves its reason in failure_. Client
 * commands go through Run, which points them at the private socket. The destructor stops the
 * scheduler before it tidies the output folder.
 */
#include "private_print_queue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 20000;

// Compares sizes in UTF-8 bytes, which can outnumber the characters of the text; a short write
// counts as a failure.
bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// cups-pdf names a job's file after its title, every character but letters, digits, "." and
// "-" turned into "_", leading ones dropped.
QString TitleInFileName(const std::string& title)
{
    // For example, "_my file(1).pas" first becomes "_my_file_1_.pas" and then, without its leading
    // underscore, "my_file_1_.pas".
    QString name = QString::fromStdString(title);
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')) c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('_'))) name.remove(0, 1);
    return name;
}

// What a scheduler writes when the machine does not let it run: no right to bind its socket,
// to change to its user, to set up its files.
bool TellsOfRefusal(const std::string& log)
{
    for (const char* sign : {"Operation not permitted", "Permission denied", "EPERM", "EACCES"})
        if (log.find(sign) != std::string::npos) return true;
    return false;
}

} // namespace

// Whether the output folder exists is noted before the scheduler runs, because the destructor
// removes the folder only if it was absent at this point.
PrivatePrintQueue::PrivatePrintQueue()
    : directory_(QDir::tempPath() + QStringLiteral("/scriva-cups-XXXXXX")), outputFolderExisted_(QFileInfo::exists(OutputFolder()))
{
    if (Start()) AddQueue();
}

PrivatePrintQueue::~PrivatePrintQueue()
{
    // Null when cupsd could not be launched. Otherwise it gets 15 seconds to end by itself before
    // it is killed.
    if (scheduler_) {
        scheduler_->terminate();
        if (!scheduler_->waitForFinished(15000)) {
            scheduler_->kill();
            scheduler_->waitForFinished(5000);
        }
    }
    // rmdir removes only an empty folder, so one that still holds printed files stays.
    if (!outputFolderExisted_) QDir().rmdir(OutputFolder());
}

QString PrivatePrintQueue::OutputFolder()
{
    // The home folder comes from the account entry of the effective user, so a changed HOME does
    // not move the result.
    const passwd* user = getpwuid(geteuid());
    return QDir(QString::fromLocal8Bit(user ? user->pw_dir : "")).filePath(QStringLiteral("PDF"));
}

bool PrivatePrintQueue::Start()
{
    if (!directory_.isValid()) {
        failure_ = "no temporary directory for the scheduler";
        return false;
    }
    // The filters run as the scheduler's own user, which must reach the spool below.
    const QString root = directory_.path();
    for (const char* folder : {"spool/tmp", "cache", "state", "log", "ppd"}) QDir(root).mkpath(QString::fromLatin1(folder));
    // The single arg call fills every %1 with the temporary root, which keeps spool, cache, state
    // and logs inside it; only the programs and data come from the system's folders.
    const QString files = QStringLiteral(
                              "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                              "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                              "PageLog %1/log/page_log\nPrintcap %1/printcap\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                              "SystemGroup root\n")
                              .arg(root);
    const QString scheduler = QStringLiteral(
                                  "Listen %1\nBrowsing Off\nWebInterface No\nLogLevel info\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                                  .arg(ServerSocket());
    if (!WriteText(root + QStringLiteral("/cups-files.conf"), files) ||
        !WriteText(root + QStringLiteral("/cupsd.conf"), scheduler)) {
        failure_ = "cannot write the scheduler's configuration";
        return false;
    }
    scheduler_ = std::make_unique<QProcess>();
    // Merged so that the failure message below also holds what cupsd writes to its error stream.
    scheduler_->setProcessChannelMode(QProcess::MergedChannels);
    // Killed with the test program, so that no scheduler outlives it.
    scheduler_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The -f option keeps cupsd in the foreground. Without it the launched process would detach
    // and exit, and the state check below would take that for a failure.
    scheduler_->start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                                                QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!scheduler_->waitForStarted(kStartTimeoutMs)) {
        failure_ = "cupsd cannot be started: " + scheduler_->errorString().toStdString();
        // Dropping the process object spares the destructor from stopping something that never
        // ran.
        scheduler_.reset();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A launched process is not yet a listening one, so the socket's appearance is the sign of
    // readiness. The loop gives up early if cupsd exits, or after 20 seconds.
    while (!QFileInfo::exists(ServerSocket())) {
        if (scheduler_->state() == QProcess::NotRunning || waited.elapsed() > kStartTimeoutMs) {
            scheduler_->waitForFinished(1000);
            const std::string said = scheduler_->readAll().toStdString() + SchedulerLog();
            // Set only here, from the process output and the error log together; it lets a test
            // skip on a machine that refuses the scheduler instead of failing.
            forbidden_ = TellsOfRefusal(said);
            failure_ = "cupsd did not come up: " + said;
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// The queue on the cups-pdf backend. Its PDF input goes to PostScript through pdftocairo,
// the renderer that keeps the text a text; the others draw the glyphs as pictures.
bool PrivatePrintQueue::AddQueue()
{
    bool ok = false;
    // The place of -E matters to lpadmin: after -p it enables the queue and lets it accept jobs,
    // before it would ask for encryption.
    const std::string said = Run(QStringLiteral("lpadmin"),
                                 {QStringLiteral("-p"), QString::fromLatin1(kQueueName), QStringLiteral("-v"),
                                  QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                                  QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"), QStringLiteral("-o"),
                                  QStringLiteral("pdftops-renderer-default=pdftocairo"), QStringLiteral("-E")},
                                 &ok);
    if (!ok) failure_ = "lpadmin could not add the queue: " + said + SchedulerLog();
    return ok;
}

// Returns the command's output and error text together, with a note added if it did not finish
// within 30 seconds. Success, reported through ok, needs a normal exit with code 0.
std::string PrivatePrintQueue::Run(const QString& program, const QStringList& arguments, bool* ok) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Needed for lpadmin in particular: the constructor runs it before the test environment has
    // put CUPS_SERVER into this process's own variables.
    environment.insert(QStringLiteral("CUPS_SERVER"), ServerSocket());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAll().toStdString() + (finished ? "" : program.toStdString() + " did not finish");
}

bool PrivatePrintQueue::JobsPending() const
{
    bool ok = false;
    const std::string jobs = Run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")}, &ok);
    // A failed lpstat counts as jobs pending, so the caller goes on waiting rather than looking
    // for the file too early.
    return !ok || jobs.find_first_not_of(" \n") != std::string::npos;
}

// Returns an empty string if no file matches. The folder is searched even after the time has run
// out, and the limit is checked only between two lpstat calls, so the wait can last somewhat
// longer than timeoutMs.
QString PrivatePrintQueue::ArrivedPdf(const std::string& jobTitle, int timeoutMs) const
{
    const QString start = TitleInFileName(jobTitle);
    QElapsedTimer waited;
    waited.start();
    // The program hands every job over before its command ends: once none is left, the file
    // is there or will not come.
    while (JobsPending() && waited.elapsed() < timeoutMs) QThread::msleep(200);
    // Matches by the start of the name; entryList sorts by name, so the first of several matches
    // is returned.
    const QStringList names = QDir(OutputFolder()).entryList({start + QStringLiteral("*.pdf")}, QDir::Files);
    return names.isEmpty() ? QString() : QDir(OutputFolder()).filePath(names.front());
}

// An unreadable log gives an empty string, so callers can append the result to their messages
// without a check.
std::string PrivatePrintQueue::SchedulerLog() const
{
    QFile log(directory_.filePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string();
}
