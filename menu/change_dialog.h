// Change Operational File: switching between the four menus by letter.
#pragma once

#include <optional>

#include "kit/entry_dialog.h"
#include "menu/reports.h"
#include "menu/state.h"

namespace tl300 {

kit::EntryLayout Change_dialog_layout();

// Makes a menu current, or gives the report to show and leaves everything as it was.
std::optional<Report> Load_opfile(State& state, const common::OpfileIdentity& opfile);

kit::Result Change_op_file(State& state, kit::entry_dialog& change_dialog);

}  // namespace tl300
