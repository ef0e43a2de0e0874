/*
 * Runs the steps in a fixed order between a confirmation and a closing message. The progress
 * window is tied to a scope, and a failed copy ends the run before the later steps are called.
 */
#include "run_install.h"

#include "platform/message_box.h"

namespace {

// Closes the progress window on every way out, exceptions included.
class ProgressShown {
public:
    explicit ProgressShown(ProgressDisplay& progress) : progress_(progress) { progress_.Show(); }
    ~ProgressShown() { progress_.Close(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    ProgressDisplay& progress_;
};

} // namespace

void run_install(InstallSteps& steps, ProgressDisplay& progress)
{
    if (MessageBox("Setup is now ready to begin the installation. Click OK to start, or CANCEL to quit setup.",
                   "Information", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    // Created only after OK, so a cancelled start never shows the window. It lives until the
    // function returns, so the closing message appears while the window is still open.
    const ProgressShown shown(progress);
    // The gauge gets its range before the first position is shown.
    progress.SetGaugeMaximum(steps.gauge_maximum());
    steps.show_progress("Waiting...", 0);
    if (!steps.copy_files()) {
        MessageBox("An error occurred during installation. Click CANCEL to quit setup", "Information",
                   MB_CANCELONLY | MB_ICONINFORMATION);
        return;
    }
    steps.create_pm_group();
    steps.update_ini_files();
    steps.insert_alias();
    if (steps.spawn_tasks())
        MessageBox("Installation successful. Click OK to quit setup.", "Information", MB_OK | MB_ICONINFORMATION);
    else
        MessageBox("An error occurred while executing an external task - the application may not be installed "
                   "correctly. Click CANCEL to quit setup",
                   "Information", MB_CANCELONLY | MB_ICONINFORMATION);
}
