// The confirmation setting, which makes every launch ask first.
#pragma once

#include "kit/dialog_object.h"
#include "menu/state.h"

namespace tl300 {

void Read_cfm(State& state);

kit::Result Set_cfm(State& state);

}  // namespace tl300
