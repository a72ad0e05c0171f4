// The start-up program's text screens, and its way out.
#pragma once

#include <string>
#include <string_view>

#include "startup/state.h"

namespace tlstart {

enum class Screen { kFileMissing = 1, kBadCommandLine = 2, kHelp = 3, kTemporaryFileFailed = 4 };

// "Tlstart Ver. 2.0. Designed By ...", and an empty line.
std::string Author_line();

void Show_banner();
void Mem_status();

// Shows the screen until Escape, and puts back what it covered. Only kFileMissing shows `name`.
void Loader_error(Screen screen, std::string_view name = {});

// Puts back the screen, the cursor and the directory that were found at the start, writes
// `last_words` to the error output, where they stay to be read, and ends the program.
[[noreturn]] void Loader_exit(State& state, int status, const std::string& last_words = {});

}  // namespace tlstart
