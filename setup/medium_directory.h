#pragma once
// Where setup reads its description and files from.
#include <string>

// The setup medium: the directory current when setup starts, as a full path. The working
// directory then becomes "/", so that setup keeps nothing of the medium busy: a removable
// disk can be unmounted and the next one mounted at the same place while a disk prompt is
// open. Every file of the medium is found by its full path, afresh at each look.
std::string TakeSetupMedium();
