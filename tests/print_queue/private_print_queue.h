#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and logs in a temporary
// directory, listening on a local socket only, with one queue on the cups-pdf virtual printer.
// The scheduler dies with the test program and is stopped when the queue is destroyed, which
// also removes the output folder of cups-pdf when it made it and it is empty again.
// cups-pdf keeps its settings in /etc/cups and writes each job to ~/PDF of the job's user,
// under a name made from the job's title.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

class PrivatePrintQueue {
public:
    static constexpr const char* kQueueName = "ScrivoraPDF";

    PrivatePrintQueue();
    ~PrivatePrintQueue();
    PrivatePrintQueue(const PrivatePrintQueue&) = delete;
    PrivatePrintQueue& operator=(const PrivatePrintQueue&) = delete;

    // Empty when the queue is up; otherwise why not.
    const std::string& Failure() const { return failure_; }
    // True when the failure is the machine's refusal of a local scheduler (no right to run
    // it there), not a fault of the set-up.
    bool Forbidden() const { return forbidden_; }
    // What CUPS_SERVER must name for libcups to use this scheduler.
    QString ServerSocket() const { return directory_.filePath(QStringLiteral("cups.sock")); }

    // The PDF file that the job of that title became, once every job has ended; empty when it
    // did not come.
    QString ArrivedPdf(const std::string& jobTitle, int timeoutMs = 120000) const;
    // What the scheduler wrote to its log.
    std::string SchedulerLog() const;
    // The folder cups-pdf writes the jobs of this user to.
    static QString OutputFolder();

private:
    bool Start();
    bool AddQueue();
    bool JobsPending() const;
    std::string Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;

    QTemporaryDir directory_;
    std::unique_ptr<QProcess> scheduler_;
    std::string failure_;
    bool forbidden_ = false;
    bool outputFolderExisted_ = false;
};
