#pragma once
// Free resources in percent, read from Linux: System is the memory still available, GDI the
// file descriptors this process may still open, User the processes this user may still start.
#include <cstdint>
#include <optional>
#include <string_view>

enum : int { GFSR_SYSTEMRESOURCES = 0, GFSR_GDIRESOURCES = 1, GFSR_USERRESOURCES = 2 };

// 0 to 100; 0 for an unknown kind or a reading that fails.
int GetFreeSystemResources(int kind);

// The percentage of limit not yet used, rounded down and held between 0 and 100; 0 when the
// limit is not positive.
int PercentFree(std::int64_t used, std::int64_t limit);
// MemAvailable of MemTotal in the text of /proc/meminfo, as a percentage.
std::optional<int> MemoryPercentFree(std::string_view meminfo);
