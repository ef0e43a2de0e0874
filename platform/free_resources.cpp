/*
 * Turns three Linux readings into the percentage still free. GetFreeSystemResources picks the
 * reading by kind, a helper gathers a used amount and its limit, and PercentFree does the
 * arithmetic for all three. Nothing is kept between calls, so each one reads the system afresh.
 */
#include "free_resources.h"

#include <QDir>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Accepts name only at the start of a line and directly before a colon, so a longer name that
// contains it does not match. "MemTotal:  2048 kB" gives 2048; the unit is dropped. A missing
// name, missing digits or an overflowing number gives nothing.
std::optional<std::int64_t> MeminfoValue(std::string_view meminfo, std::string_view name)
{
    std::size_t at = 0;
    while ((at = meminfo.find(name, at)) != std::string_view::npos) {
        const bool lineStart = at == 0 || meminfo[at - 1] == '\n';
        at += name.size();
        if (!lineStart || at >= meminfo.size() || meminfo[at] != ':') continue;
        const auto digits = meminfo.find_first_of("0123456789", at);
        if (digits == std::string_view::npos) return std::nullopt;
        std::int64_t value = 0;
        const auto* end = meminfo.data() + meminfo.size();
        if (std::from_chars(meminfo.data() + digits, end, value).ec != std::errc()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::string ReadWhole(const char* path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

int SystemPercentFree() { return MemoryPercentFree(ReadWhole("/proc/meminfo")).value_or(0); }

// RLIM_INFINITY cast to a signed number would be negative and count as no limit at all, so the
// caller names a figure to use instead.
std::int64_t SoftLimit(int resource, std::int64_t whenUnlimited)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return 0;
    return limit.rlim_cur == RLIM_INFINITY ? whenUnlimited : static_cast<std::int64_t>(limit.rlim_cur);
}

std::int64_t EntriesIn(const QString& directory)
{
    // Without System, QDir leaves out sockets, pipes and device files, and descriptors open on
    // them would go uncounted.
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

int GdiPercentFree()
{
    // The listing of /proc/self/fd holds one descriptor of its own while it reads.
    const std::int64_t open = std::max<std::int64_t>(0, EntriesIn(QStringLiteral("/proc/self/fd")) - 1);
    // 256 open descriptors of 1024 give 75.
    return PercentFree(open, SoftLimit(RLIMIT_NOFILE, 1 << 20));
}

// Process directories in /proc are named by digits alone; entries such as "self" and "meminfo" are
// passed over.
bool IsProcessEntry(const char* name)
{
    if (*name == '\0') return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9') return false;
    return true;
}

// The process limit counts every thread of every process of the real user; a task directory
// has one link per thread beside its own two.
std::int64_t TasksOfUser(uid_t user)
{
    DIR* proc = ::opendir("/proc");
    if (!proc) return 0;
    std::int64_t tasks = 0;
    while (const dirent* entry = ::readdir(proc)) {
        if (!IsProcessEntry(entry->d_name)) continue;
        const std::string process = std::string("/proc/") + entry->d_name;
        struct stat status {};
        // A process can end between readdir and stat; it is skipped and the count goes on.
        if (::stat(process.c_str(), &status) != 0 || status.st_uid != user) continue;
        struct stat taskStatus {};
        if (::stat((process + "/task").c_str(), &taskStatus) == 0 && taskStatus.st_nlink > 2)
            tasks += static_cast<std::int64_t>(taskStatus.st_nlink) - 2;
    }
    ::closedir(proc);
    return tasks;
}

int UserPercentFree()
{
    std::int64_t threadsMax = 0;
    const std::string text = ReadWhole("/proc/sys/kernel/threads-max");
    // When the text holds no number threadsMax stays 0, and an unlimited user then gets 0 percent.
    std::from_chars(text.data(), text.data() + text.size(), threadsMax);
    return PercentFree(TasksOfUser(::getuid()), SoftLimit(RLIMIT_NPROC, threadsMax));
}

} // namespace

int PercentFree(std::int64_t used, std::int64_t limit)
{
    if (limit <= 0) return 0;
    // 120 used of 100 leaves 0, not -20; 1 used of 3 leaves 2, and 200 / 3 gives 66.
    const std::int64_t left = std::clamp<std::int64_t>(limit - used, 0, limit);
    return static_cast<int>(left * 100 / limit);
}

std::optional<int> MemoryPercentFree(std::string_view meminfo)
{
    const auto total = MeminfoValue(meminfo, "MemTotal");
    const auto available = MeminfoValue(meminfo, "MemAvailable");
    // A total of 8000 with 2000 available counts as 6000 used and gives 25.
    if (!total || !available || *total <= 0) return std::nullopt;
    return PercentFree(*total - *available, *total);
}

int GetFreeSystemResources(int kind)
{
    switch (kind) {
    case GFSR_SYSTEMRESOURCES: return SystemPercentFree();
    case GFSR_GDIRESOURCES: return GdiPercentFree();
    case GFSR_USERRESOURCES: return UserPercentFree();
    default: return 0;
    }
}
