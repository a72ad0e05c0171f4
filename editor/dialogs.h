// The four dialogs in which the user types: the three edit cycles and the password.
#pragma once

#include "kit/entry_dialog.h"

namespace tledit {

using kit::kCancelButton;
using kit::kOkButton;
inline constexpr kit::Button kSaveButton{"Save"};
inline constexpr kit::Button kUpDateButton{"Up Date"};
inline constexpr kit::Button kDeleteButton{"Delete"};
inline constexpr kit::Button kDiskButton{"Disk"};
inline constexpr kit::Button kExitButton{"Exit", kit::kEscapeKey};

struct EntryDialogs {
    kit::entry_dialog item_number;
    kit::entry_dialog window_name;
    kit::entry_dialog path_data;
    kit::entry_dialog password;
};

EntryDialogs Layout_dialogs();

}  // namespace tledit
