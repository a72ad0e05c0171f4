/*
 * Asks for a letter, reads the operational file that belongs to it, and makes that file current.
 * The dialog repeats until a letter is known or the user cancels; then Load_opfile fills
 * state.items and sets state.opfile. The status strip is redrawn only after success, while a
 * failure comes back as a report and is shown here.
 */
#include "menu/change_dialog.h"

#include "kit/alert.h"
#include "kit/saved_screen.h"
#include "menu/screen.h"
#include "platform/paths.h"

namespace tl300 {
namespace {

using kit::kCancelButton;
using kit::kOkButton;

constexpr kit::color_scheme kDialogColors = kit::color_scheme{
    .fg = kit::kBlack,
    .bg = kit::Color{180, 180, 180},
    .select = kit::Color{10, 180, 10},
    .face = kit::Color{200, 200, 200}}.with_edges({240, 240, 240});

constexpr kit::Alert kBadLetter{{"Tolvane Data Input   !!  E R R O R  !!",
                                 "Valid Entries Are Character Data Only,", "Letters A to D"},
                                kit::kOk,
                                kRedSignal};

constexpr kit::Alert kChanged{
    {"The Active Operational File Has Been Changed. Check",
     "The Status Line Below For File Name Update When Exit", "( No Errors Detected )"},
    kit::kOk,
    kGreenSignal};

// Gives nothing if the user cancels, and a zero for an empty field.
std::optional<char> Ask_for_letter(kit::entry_dialog& change_dialog) {
    // Spans one run of the dialog: the screen is put back on return, before an error alert or the
    // new status strip is drawn.
    const kit::SavedScreen covered;
    const auto outcome = change_dialog.run();
    if (outcome.escape_held || !outcome.is(kOkButton)) return std::nullopt;

    const std::string text = dos::upper_case(change_dialog.field().get_text());
    change_dialog.field().set_text(text);
    // On an empty string, text[0] is the terminating zero, so no check is needed; "b" gives 'B',
    // which also stays in the field.
    return text[0];
}

const common::OpfileIdentity* Ask_for_opfile(kit::entry_dialog& change_dialog) {
    // The test is whether there is a letter, not its value: the zero of an empty field still
    // enters the loop, and only a cancel fails it.
    while (const auto letter = Ask_for_letter(change_dialog)) {
        if (const auto* opfile = common::Opfile_by_letter(*letter)) return opfile;
        kit::tell(kBadLetter);
    }
    return nullptr;
}

}  // namespace

kit::EntryLayout Change_dialog_layout() {
    return {.panel = {159, 163, 310, 165},
            .field = {209, 265, 209, 14},
            .longest = 1,
            .buttons = {{kOkButton, {174, 300, 71, 20}}, {kCancelButton, {383, 300, 70, 20}}},
            .captions = {{"Tolvane  Change  Operational  File", {310, 175}},
                         {"[ A ].  Main         [ C ].  Sub #2", {310, 198}},
                         {"[ B ].  Sub #1       [ D ].  Sub #3", {310, 214}},
                         {"Valid Entries, Characters A to D", {310, 242}}},
            .colors = kDialogColors};
}

std::optional<Report> Load_opfile(State& state, const common::OpfileIdentity& opfile) {
    const common::ReadResult result = common::Opfile_read_block(opfile.file, state.items);
    if (result == common::ReadResult::kNotOpened) return Report::kFileNotOpened;
    if (result == common::ReadResult::kNotRead) return Report::kFileNotRead;
    // Set last, so a failed read leaves the old identity; only the pointer is kept, so the opfile
    // must outlive its use in the state.
    state.opfile = &opfile;
    return std::nullopt;
}

kit::Result Change_op_file(State& state, kit::entry_dialog& change_dialog) {
    const common::OpfileIdentity* chosen = Ask_for_opfile(change_dialog);
    if (chosen == nullptr) return kit::kCarryOn;

    if (const auto failure = Load_opfile(state, *chosen)) {
        Menu_error(*failure);
        return kit::kCarryOn;
    }
    // Comes before the alert, whose words send the user to the status line.
    Draw_status_strip(state);
    if (state.confirming) kit::tell(kChanged);
    return kit::kRedraw;
}

}  // namespace tl300
