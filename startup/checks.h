// What the start-up program makes sure of before it starts anything. A failure ends it.
#pragma once

#include <string>

#include "startup/state.h"

namespace tlstart {

// Runs before every menu and every command. What it does is up to the installation.
inline constexpr std::string_view kInstallationProgram = "TLLHWS.COM";

// The first word of the only argument. For "/?" it shows the help screen and ends instead.
std::string System_path(State& state, int argc, const char* const* argv);

void Enter_system_directory(State& state, const std::string& system_path);
void Check_required_files(State& state);

// Reads the launch record, makes the menu that wrote it the next one, and gives its command.
std::string Take_launch_record(State& state);

}  // namespace tlstart
