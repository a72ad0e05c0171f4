// The commands that leave the menu. Each returns only if it is refused, declined or fails.
#pragma once

#include "kit/dialog_object.h"
#include "menu/state.h"

namespace tl300 {

kit::Result Run_item(const State& state, int item);
kit::Result Run_editor(const State& state);
kit::Result Run_prompt(const State& state);
kit::Result Run_info(const State& state);
kit::Result Close_and_exit(const State& state);

}  // namespace tl300
