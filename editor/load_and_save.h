// The File menu. A file that fails ends the editor, and what is on disk stays whole.
#pragma once

#include "editor/state.h"

namespace tledit {

void Load_opfile(State& state, const common::OpfileIdentity& opfile);

// Does nothing unless there are unsaved edits.
void Save_opfile(State& state);

// Asks whether to save the unsaved edits, if there are any, before the editor ends.
void Offer_last_save(State& state);

}  // namespace tledit
