// What the menu draws itself: the background under the main dialog, and the status texts.
#pragma once

#include "menu/state.h"

namespace tl300 {

void Draw_background();

// Draws into the strip's bitmap, which the screen shows at the main dialog's next redraw.
void Draw_status_strip(const State& state);

}  // namespace tl300
