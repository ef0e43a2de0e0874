// The task step: the follow-up programs, one after another, each waited for.
#include "install_steps.h"
#include "platform/message_box.h"
#include "platform/pascal_text.h"
#include "platform/task_runner.h"

#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kWaitPollMilliseconds = 20;

} // namespace

bool InstallSteps::task_running(pid_t process) const { return TaskRunning(process); }

// The installer's windows stay responsive: events are handled while the task runs, and the
// process is looked at again on a timer rather than in a busy loop.
void InstallSteps::WaitWhileRunning(pid_t process) const
{
    if (!task_running(process)) return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!task_running(process)) loop.quit();
    });
    poll.start(kWaitPollMilliseconds);
    loop.exec();
}

bool InstallSteps::spawn_tasks()
{
    if (!state_.opt_spawn_tasks) return true;
    const std::string extraFile = state_.extra_list.Empty() ? "" : state_.extra_list[0];
    for (std::size_t i = 0; i < state_.task_list.Count(); ++i) {
        const std::string& commandLine = state_.task_list[i];
        if (commandLine.empty()) continue;
        if (!extraFile.empty() && find_disk_file(extraFile) != DiskOutcome::go_on) return false;
        const StartedTask task = WinExec(commandLine, target_.medium_dir);
        if (task.result < kTaskStarted) {
            MessageBox("External task spawn failed! Error: " + IntToStr(task.result), "Information",
                       MB_OK | MB_ICONINFORMATION);
            continue;
        }
        WaitWhileRunning(task.process);
    }
    return true;
}
