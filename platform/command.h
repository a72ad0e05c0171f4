// Running another program on the terminal and waiting for it.
#pragma once

#include <string_view>

namespace dos {

inline constexpr int kNotStarted = -1;

enum class CtrlC { kEndsIt, kIsHeldBack };

// Gives the program's exit status, 128 + n if signal n ended it, or kNotStarted.
//
// The program is started directly; a name without a directory is looked for in the current one.
// Arguments split at blanks, quotes group, and nothing is expanded. Only a batch file, or
// arguments with an unquoted '<', '>' or '|', go to the command interpreter.
int system(std::string_view program, std::string_view arguments, CtrlC ctrl_c = CtrlC::kEndsIt);

}  // namespace dos
