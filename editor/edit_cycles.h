// The Edit menu: the item number, its window name and its path data, singly or in turn.
#pragma once

#include "editor/state.h"

namespace tledit {

// How a cycle ended, which matters only to the automatic cycle.
enum class CycleEnd { kGoOn, kStop };

CycleEnd Edit_cycle_1(State& state);
CycleEnd Edit_cycle_2(State& state);
CycleEnd Edit_cycle_3(State& state);
void Auto_cycle(State& state);

}  // namespace tledit
