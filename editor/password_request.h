// The text screen that asks for the editor's password, if one is set.
#pragma once

namespace tledit {

// Returns only if the editor may be used; in every other case it ends the program.
void Password_request();

}  // namespace tledit
