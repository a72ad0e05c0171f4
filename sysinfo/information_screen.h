// The information screen: host, user, memory, and the date and time.
#pragma once

#include <chrono>
#include <string>

#include "platform/memory.h"

namespace tlinfo {

// Taken once, when the screen is drawn.
struct Figures {
    std::string host_name;
    int group;
    int user;
    dos::MemoryFigure physical_mem;
    dos::MemoryFigure virtual_mem;
    dos::_go32_dpmi_meminfo info;
};

Figures Host_figures();

void Set_screen(const Figures& figures);
void Pels_time_date(std::chrono::system_clock::time_point now);

}  // namespace tlinfo
