#pragma once
// The installation once the destination is chosen: the user's confirmation, the progress
// window, the five steps in their order, and one final message.
#include "install_steps.h"

// Errors of the platform (an INI file that cannot be written) leave it as exceptions, with
// the progress window closed.
void run_install(InstallSteps& steps, ProgressDisplay& progress);
