/*
 * Holds the text-entry dialogs as tables of boxes, buttons, captions, colors and length limits,
 * and turns the tables into kit dialogs in one call. Three of them share one panel, field and row
 * of buttons, while the path dialog has wider ones of its own. The edit cycles and the password
 * command run the finished dialogs and judge what was typed.
 */
#include "editor/dialogs.h"

#include "common/opfile.h"
#include "editor/color_sets.h"
#include "editor/input_rules.h"

namespace tledit {
namespace {

// The last two numbers are a width and a height, not a far corner. The panel thus spans x from 159
// to 469, and the right button ends inside it at 383 + 70 = 453.
constexpr kit::Box kPanel{159, 163, 310, 165};
constexpr kit::Box kField{209, 260, 209, 14};
constexpr kit::Box kLeftButton{174, 300, 71, 20};
constexpr kit::Box kMiddleButton{279, 300, 71, 20};
constexpr kit::Box kRightButton{383, 300, 70, 20};

// Two characters are enough for 28, and they keep the number small for atoi in Item_number_in.
const kit::EntryLayout kItemNumberLayout{
    .panel = kPanel,
    .field = kField,
    .longest = 2,
    .buttons = {{kOkButton, kLeftButton}, {kCancelButton, kRightButton}},
    .captions = {{"Tolvane Edit Cycle #1", {310, 170}},
                 {"Enter The Item Number", {310, 218}},
                 {"Valid Entries 1 to 28", {310, 230}}},
    .colors = kDialogColors,
    .first_text = "1"};

// The limit is the same ItemText value that Is_accepted checks, while the 37 in the caption is
// plain text to be changed by hand.
const kit::EntryLayout kWindowNameLayout{.panel = kPanel,
                                         .field = kField,
                                         .longest = common::kWindowName.longest,
                                         .buttons = {{kUpDateButton, kLeftButton},
                                                     {kDeleteButton, kMiddleButton},
                                                     {kExitButton, kRightButton}},
                                         .captions = {{"Tolvane Edit Cycle #2", {310, 170}},
                                                      {"Enter The Window Name", {310, 218}},
                                                      {"Text Only 37 Characters Max", {312, 230}}},
                                         .colors = kDialogColors};

const kit::EntryLayout kPathDataLayout{.panel = {112, 163, 410, 165},
                                       .field = {165, 260, 300, 14},
                                       .longest = common::kPathData.longest,
                                       .buttons = {{kUpDateButton, {132, 300, 71, 20}},
                                                   {kDeleteButton, {230, 300, 71, 20}},
                                                   {kDiskButton, {331, 300, 70, 20}},
                                                   {kExitButton, {432, 300, 70, 20}}},
                                       .captions = {{"Tolvane Edit Cycle #3", {315, 170}},
                                                    {"Enter The Path Data", {312, 218}},
                                                    {"Text Only 126 Characters Max", {314, 230}}},
                                       .colors = kPathDialogColors};

// The limit stops a ninth character, but the minimum of 4 is checked only after Save, in
// Edit_password.
const kit::EntryLayout kPasswordLayout{
    .panel = kPanel,
    .field = kField,
    .longest = kLongestPassword,
    .buttons = {{kSaveButton, kLeftButton}, {kCancelButton, kRightButton}},
    .captions = {{"Password Editing", {310, 170}},
                 {"Enter The New Password", {314, 218}},
                 {"Valid Entries 4 to 8 Characters", {314, 230}}},
    .colors = kDialogColors,
    .echo = kit::edittext_object::Echo::kAsterisks};

}  // namespace

// The order must be that of the members of EntryDialogs. They all have the same type, so a swapped
// pair would still compile.
EntryDialogs Layout_dialogs() {
    return {kit::entry_dialog(kItemNumberLayout), kit::entry_dialog(kWindowNameLayout),
            kit::entry_dialog(kPathDataLayout), kit::entry_dialog(kPasswordLayout)};
}

}  // namespace tledit
