/*
 * Fills the DPMI record from the text of /proc/meminfo and the limit on locked memory. Parsing is
 * kept apart from reading, and a figure whose label is absent stays at kNotAvailable.
 */
#include "platform/memory.h"

#include <sys/resource.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "platform/files.h"

namespace dos {
namespace {

constexpr MemoryFigure kPageSize = 4096;
constexpr MemoryFigure kKibibyte = 1024;

std::optional<MemoryFigure> pages_of(std::string_view label, std::string_view report) {
    const std::size_t at = report.find(label);
    if (at == std::string_view::npos) return std::nullopt;
    std::istringstream rest{std::string(report.substr(at + label.size()))};
    MemoryFigure kibibytes = 0;
    if (!(rest >> kibibytes)) return std::nullopt;
    // Multiplying first matters, since 1024 / 4096 is 0 in whole numbers. A report of 8000 kB
    // gives 2000 pages.
    return kibibytes * kKibibyte / kPageSize;
}

}  // namespace

_go32_dpmi_meminfo memory_information_from(std::string_view report, MemoryFigure lock_limit) {
    const auto swap = pages_of("SwapTotal:", report);
    _go32_dpmi_meminfo info;
    info.max_pages_in_paging_file = swap.value_or(kNotAvailable);
    if (const auto total = pages_of("MemTotal:", report)) {
        info.total_physical_pages = *total;
        // Missing swap counts as 0 in this sum, while the paging-file field above stays at
        // kNotAvailable.
        info.linear_space = *total + swap.value_or(0);
    }
    if (const auto available = pages_of("MemAvailable:", report)) {
        info.available_physical_pages = *available;
        // A limit of 8 MiB allows 2048 pages; with no limit the value is so large that the
        // available pages decide.
        info.available_lockable_pages = std::min(*available, lock_limit / kPageSize);
        info.available_pages = *available + pages_of("SwapFree:", report).value_or(0);
        info.available_memory = info.available_pages * kPageSize;
    }
    return info;
}

_go32_dpmi_meminfo __dpmi_get_free_memory_information() {
    rlimit locked{};
    getrlimit(RLIMIT_MEMLOCK, &locked);
    const std::string report = read_file("/proc/meminfo", kPageSize).value_or("");
    return memory_information_from(report, locked.rlim_cur);
}

MemoryFigure _go32_dpmi_remaining_physical_memory(const _go32_dpmi_meminfo& info) {
    const MemoryFigure pages = info.available_physical_pages;
    // A page count of 0 or kNotAvailable says nothing useful here, so the byte total, which
    // includes free swap, stands in.
    return pages == 0 || pages == kNotAvailable ? info.available_memory : pages * kPageSize;
}

MemoryFigure _go32_dpmi_remaining_virtual_memory(const _go32_dpmi_meminfo& info) {
    return info.available_memory;
}

}  // namespace dos
