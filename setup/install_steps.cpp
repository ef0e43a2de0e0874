#include "install_steps.h"

#include "platform/pascal_text.h"

#include <algorithm>

InstallSteps::InstallSteps(SetupState& state, InstallTarget target, ProgressDisplay& progress,
                           TDdeClientConv& conversation)
    : state_(state), target_(std::move(target)), progress_(progress), conversation_(conversation)
{
}

int InstallSteps::gauge_maximum() const
{
    return std::max(static_cast<int>(state_.file_list.Count()) - 1, 1);
}

void InstallSteps::ShowDiskCaption()
{
    progress_.SetCaption("Install Progress - Disk " + IntToStr(state_.current_disk));
}

void InstallSteps::show_progress(std::string_view action, int position)
{
    ShowDiskCaption();
    progress_.SetAction(std::string(action));
    if (position >= progress_.GaugeMinimum() && position <= progress_.GaugeMaximum())
        progress_.SetGaugePosition(position);
    progress_.Repaint();
}
