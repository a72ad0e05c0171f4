// The two ways out of the menu. It runs nothing itself: it leaves a launch record, and exits.
#pragma once

#include <string_view>

#include "menu/state.h"

namespace tl300 {

// Ends the program with status 0. Returns, after a report, only if the record was not written.
void Write_launch_record(const State& state, std::string_view command);

// Leaves the exit marker and ends with `status`, or with 9 if the record was not written.
[[noreturn]] void Menu_exit(const State& state, int status);

}  // namespace tl300
