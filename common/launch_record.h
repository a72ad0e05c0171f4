// The launch record, by which the menu tells the start-up program what to run next.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kLaunchFile = "TL300LCH.CFG";
inline constexpr std::size_t kLongestCommand = 179;

// As a command, this ends the whole system.
inline constexpr std::string_view kExitMarker = "*TOLVANE-SYSTEM-CLOSE*";

struct LaunchRecord {
    std::string command;
    std::string link_id;  // of the menu to come back to
};

// The command that starts one of the system's programs.
std::string Link_command(std::string_view program, std::string_view link_id);

// The record's bytes, which the file holds behind the header of unpacked data.
std::string Launch_record_bytes(const LaunchRecord& record);

// Gives nothing if the file cannot be read, is short, or has a field without its terminator.
std::optional<LaunchRecord> Read_launch_record();

}  // namespace common
