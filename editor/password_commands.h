// The Password menu. A change takes effect at the editor's next start.
#pragma once

#include "editor/state.h"

namespace tledit {

// If the record cannot be saved the old one stays, and both end the editor.
void Edit_password(State& state);
void Remove_password(State& state);

}  // namespace tledit
