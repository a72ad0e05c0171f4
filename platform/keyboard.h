// The keyboard of the text screens. Every wait shows the screen first, and sleeps.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_decoder.h"

namespace dos {

// Whether a key is waiting, or arrives within `patience`.
bool kbhit(std::chrono::milliseconds patience);

// The next key. Once the input has ended or the terminal has hung up, that is always Escape.
int getkey();

// Drops every key up to and including the next Escape.
void wait_for_escape();

// Writes the prompt at the cursor and reads at most 8 characters without showing them.
// Gives nothing if the input ends first. Ctrl-C and Ctrl-Break end the program with status 1.
std::optional<std::string> getpass(std::string_view prompt);

}  // namespace dos
