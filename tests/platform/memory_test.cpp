/*
 * Checks how memory figures are worked out from text in the format of /proc/meminfo, with values
 * beyond 32 bits and with entries absent.
 */
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(Memory, FiguresDoNotWrapAtFourGibibytes) {
    const auto info = memory_information_from(
        "MemTotal:  33554432 kB\nMemFree: 4 kB\nMemAvailable:   16777216 kB\n"
        "SwapTotal:  8388608 kB\nSwapFree:  4194304 kB\n",
        8192);
    // Available memory includes swap: 16 GiB and 4 GiB free swap make 20 GiB. Pages are 4 KiB, so
    // 8192 lockable bytes are 2.
    EXPECT_EQ(info.available_memory, 20ULL << 30);
    EXPECT_EQ(info.total_physical_pages, 8ULL << 20);
    EXPECT_EQ(info.available_physical_pages, 4ULL << 20);
    EXPECT_EQ(info.max_pages_in_paging_file, 2ULL << 20);
    EXPECT_EQ(info.available_lockable_pages, 2U);
}

TEST(Memory, FigureThatTheHostDoesNotGiveHasAll32BitsSet) {
    const auto info = memory_information_from("MemTotal: 16 kB\n", 0);
    EXPECT_EQ(info.total_physical_pages, 4U);
    EXPECT_EQ(info.available_memory, 0xFFFFFFFFU);
    EXPECT_EQ(info.max_pages_in_paging_file, 0xFFFFFFFFU);
}

}  // namespace
}  // namespace dos
