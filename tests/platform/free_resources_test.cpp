/*
 * Checks the arithmetic that turns used and limit into a percentage free, the parsing of memory
 * figures from text, and the live readings of the machine.
 */
#include "platform/free_resources.h"

#include <gtest/gtest.h>

namespace {

TEST(FreeResources, percentage_free_is_held_between_0_and_100)
{
    EXPECT_EQ(PercentFree(25, 100), 75);
    // Two of three are free, 66.67 percent, and the fraction is dropped.
    EXPECT_EQ(PercentFree(1, 3), 66);      // rounded down
    EXPECT_EQ(PercentFree(150, 100), 0);   // over the limit
    EXPECT_EQ(PercentFree(-5, 100), 100);  // a bad count
    EXPECT_EQ(PercentFree(0, 0), 0);       // no limit known
}

TEST(FreeResources, memory_reading_takes_available_of_total_and_nothing_else)
{
    // 250 of 1000 gives 25; using MemFree by mistake would give 10.
    EXPECT_EQ(MemoryPercentFree("MemTotal:       1000 kB\nMemFree:  100 kB\nMemAvailable:    250 kB\n"), 25);
    // A label counts only at the start of its line: XMemTotal must not supply the total.
    EXPECT_EQ(MemoryPercentFree("XMemTotal: 5 kB\nMemTotal: 400 kB\nMemAvailable: 400 kB\n"), 100);
    EXPECT_EQ(MemoryPercentFree("MemTotal: 400 kB\n"), std::nullopt);
    EXPECT_EQ(MemoryPercentFree(""), std::nullopt);
}

TEST(FreeResources, every_reading_of_this_machine_is_a_percentage)
{
    for (const int kind : {GFSR_SYSTEMRESOURCES, GFSR_GDIRESOURCES, GFSR_USERRESOURCES}) {
        const int free = GetFreeSystemResources(kind);
        EXPECT_GT(free, 0) << kind;
        EXPECT_LE(free, 100) << kind;
    }
    // A kind other than the three gives 0.
    EXPECT_EQ(GetFreeSystemResources(3), 0);
}

} // namespace
