// The editor's main dialog: the menu bar and the Quit button.
#pragma once

#include "editor/state.h"

namespace tledit {

// Fills the dialog and runs it until the user has agreed to leave.
void Editor_main_loop(State& state);

}  // namespace tledit
