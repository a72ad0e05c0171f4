// The file selector: browse drives and directories, or type a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/colors.h"

namespace kit {

// Starts in the current directory, and gives the full path of the chosen file, byte for byte as
// the host has it. Gives nothing if the user cancels. The screen is put back.
std::optional<std::string> degui_file_select(std::string_view title, const color_scheme& colors);

}  // namespace kit
