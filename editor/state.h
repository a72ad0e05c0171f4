// What the editor keeps for its whole run.
#pragma once

#include "common/identities.h"
#include "common/opfile.h"
#include "editor/dialogs.h"

namespace tledit {

inline constexpr int kNoItem = 0;

struct State {
    const common::OpfileIdentity* opfile = nullptr;  // the active file; null until one is loaded
    common::OpfileBlock items;
    bool changed = false;  // the items hold edits that are not saved

    int item = kNoItem;
    int item_on_status_line = kNoItem;  // a refused entry unsets the item, but not this
    bool automatic = false;             // the automatic cycle is running

    int border_color = 0;  // looked up before the kit puts its own greys into the palette
    kit::dialog main_dialog;
    EntryDialogs dialogs = Layout_dialogs();
};

}  // namespace tledit
