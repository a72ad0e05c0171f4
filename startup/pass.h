// One pass of the system: the menu runs, and then whatever it has asked for.
#pragma once

#include "startup/state.h"

namespace tlstart {

// Ends the program if the menu fails or the user closes the system.
void Run_pass(State& state);

}  // namespace tlstart
