// The main dialog: title, selection list, key bars, the two wide buttons and the status strip.
#pragma once

#include "kit/dialog.h"
#include "menu/state.h"

namespace tl300 {

// Fills the dialog and runs it until one of its commands ends the program.
[[noreturn]] void Menu_main_loop(State& state, kit::dialog& main_dialog);

}  // namespace tl300
