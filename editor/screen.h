// The editor's screen: frame, title, and the status line.
#pragma once

#include "editor/state.h"

namespace tledit {

void Draw_screen(const State& state);

// The active file, the sign of the automatic cycle and the active item.
void Draw_status_line(const State& state);

}  // namespace tledit
