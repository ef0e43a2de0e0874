#pragma once
// The application's hint: the status-line hint of the control under the mouse (its status
// tip, or the nearest parent's within its window), whether or not the control shows it as a
// tool tip. OnHint runs whenever the hint changes; a window that shows hints in its own
// status line swaps in its handler and gives the old one back.
#include <functional>
#include <string>

using THintHandler = std::function<void()>;

const std::string& ApplicationHint();
const THintHandler& ApplicationOnHint();
void SetApplicationOnHint(THintHandler handler);
