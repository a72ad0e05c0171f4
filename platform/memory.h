// The host's memory, in the terms of the DPMI free-memory record.
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {

// Wide enough not to wrap at 4 GiB, and printed with "%llu" or "%llx".
using MemoryFigure = unsigned long long;

inline constexpr MemoryFigure kNotAvailable = UINT32_MAX;

// All but the first count pages of 4096 bytes.
struct _go32_dpmi_meminfo {
    MemoryFigure available_memory = kNotAvailable;
    MemoryFigure available_pages = kNotAvailable;
    MemoryFigure available_lockable_pages = kNotAvailable;
    MemoryFigure linear_space = kNotAvailable;
    MemoryFigure available_physical_pages = kNotAvailable;
    MemoryFigure total_physical_pages = kNotAvailable;
    MemoryFigure max_pages_in_paging_file = kNotAvailable;
};

_go32_dpmi_meminfo __dpmi_get_free_memory_information();

// In bytes.
MemoryFigure _go32_dpmi_remaining_physical_memory(const _go32_dpmi_meminfo& info);
MemoryFigure _go32_dpmi_remaining_virtual_memory(const _go32_dpmi_meminfo& info);

// The record for a text of /proc/meminfo and a limit on locked memory in bytes.
_go32_dpmi_meminfo memory_information_from(std::string_view report, MemoryFigure lock_limit);

}  // namespace dos
