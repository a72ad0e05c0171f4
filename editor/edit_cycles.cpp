/*
 * Runs the edits of one op-file item: a cycle checks its precondition, opens its dialog, tests the
 * entry and puts it in the state. Nothing is written to disk here; Store sets state.changed, which
 * the save code looks at later. Cycle #1 chooses the item that #2 and #3 work on, so it has to
 * come first. Those two share Run_text_cycle and pass it a function that turns the pressed button
 * into a Step. Auto_cycle repeats the three in turn until one returns kStop.
 */
#include "editor/edit_cycles.h"

#include "common/find_program.h"
#include "editor/cycle_alerts.h"
#include "editor/input_rules.h"
#include "editor/screen.h"
#include "kit/file_select.h"
#include "kit/saved_screen.h"

namespace tledit {
namespace {

using common::kPathData;
using common::kWindowName;
using Outcome = kit::entry_dialog::Outcome;

// After a step that is done, the automatic cycle moves on; in any other case the dialog reopens.
enum class Step { kDone, kAgain };

bool Holds(bool condition, const kit::Alert& otherwise) {
    if (!condition) kit::tell(otherwise);
    return condition;
}

// Sets both copies of the number. A refused entry in Ask_for_item clears only state.item.
void Select_item(State& state, int item) {
    state.item = item;
    state.item_on_status_line = item;
    Draw_status_line(state);
}

void Set_automatic(State& state, bool automatic) {
    state.automatic = automatic;
    Draw_status_line(state);
}

// Needs a chosen item, which Run_text_cycle makes sure of.
Step Store(State& state, const common::ItemText& which, std::string_view text,
           const kit::Alert& note) {
    state.items.set_text(state.item, which, text);
    state.changed = true;
    kit::tell(note);
    return Step::kDone;
}

// Done even if the user thinks better of it.
Step Delete(State& state, const common::ItemText& which, const kit::Alert& question,
            const kit::Alert& note) {
    // The marker goes straight to Store, past the Is_accepted test that typed text must pass.
    return kit::ask(question) ? Store(state, which, which.empty_marker, note) : Step::kDone;
}

Step Store_name(State& state, const std::string& name) {
    if (!Holds(Is_accepted(name, kWindowName), kBadName)) return Step::kAgain;
    return Store(state, kWindowName, name, kNameStored);
}

Step Store_path(State& state, const std::string& path, const kit::Alert& note) {
    if (!Holds(Is_accepted(path, kPathData), kBadPath)) return Step::kAgain;
    if (!common::Find_program(path)) kit::tell(kPathWarning);
    // Cancel gives kAgain, so the dialog reopens, whereas a Cancel in Delete counts as done.
    return kit::ask(kStorePath) ? Store(state, kPathData, path, note) : Step::kAgain;
}

Step Store_path_from_disk(State& state) {
    const auto path = kit::degui_file_select("Disk Access", kSelectorColors);
    // A path picked while Escape is held is dropped, as if the list had been cancelled.
    return path && !kit::escape_held() ? Store_path(state, *path, kPathStoredFromDisk)
                                       : Step::kAgain;
}

// Gives nothing if the user cancels.
std::optional<int> Ask_for_item(State& state) {
    const kit::SavedScreen covered;
    kit::entry_dialog& dialog = state.dialogs.item_number;
    while (dialog.run().is(kOkButton)) {
        if (const auto item = Item_number_in(dialog.field().get_text())) return item;
        kit::tell(kBadNumber);
        // Without an item, #2 and #3 refuse to run, so after a bad entry and Cancel no edit can go
        // to the former item.
        state.item = kNoItem;
    }
    return std::nullopt;
}

// What cycles #2 and #3 have in common. Escape presses Exit too, but only skips this cycle.
CycleEnd Run_text_cycle(State& state, kit::entry_dialog& dialog, const auto& act_on) {
    if (!Holds(state.item != kNoItem, kItemNotSet)) return CycleEnd::kStop;

    const kit::SavedScreen covered;
    for (;;) {
        const Outcome outcome = dialog.run();
        // Tested before Exit, or Escape would end the automatic cycle.
        if (outcome.escape_held) return CycleEnd::kGoOn;
        if (outcome.is(kExitButton)) return CycleEnd::kStop;
        const Step step = act_on(outcome, dialog.field().get_text());
        // In manual mode a finished step reopens the dialog too; Exit or Escape leaves it.
        if (step == Step::kDone && state.automatic) return CycleEnd::kGoOn;
    }
}

}  // namespace

CycleEnd Edit_cycle_1(State& state) {
    if (!Holds(state.opfile != nullptr, kNotLoaded)) return CycleEnd::kStop;

    const auto item = Ask_for_item(state);
    if (!item) return CycleEnd::kStop;
    Select_item(state, *item);
    return CycleEnd::kGoOn;
}

CycleEnd Edit_cycle_2(State& state) {
    const auto act_on = [&](const Outcome& outcome, const std::string& text) {
        if (outcome.is(kDeleteButton)) return Delete(state, kWindowName, kDeleteName, kNameDeleted);
        return Store_name(state, text);
    };
    return Run_text_cycle(state, state.dialogs.window_name, act_on);
}

CycleEnd Edit_cycle_3(State& state) {
    const auto act_on = [&](const Outcome& outcome, const std::string& text) {
        if (outcome.is(kDeleteButton)) return Delete(state, kPathData, kDeletePath, kPathDeleted);
        if (outcome.is(kDiskButton)) return Store_path_from_disk(state);
        return Store_path(state, text, kPathStored);
    };
    return Run_text_cycle(state, state.dialogs.path_data, act_on);
}

void Auto_cycle(State& state) {
    if (!Holds(state.opfile != nullptr, kNotLoaded)) return;
    if (state.item == kNoItem) Select_item(state, 1);

    Set_automatic(state, true);
    // The && stops at the first kStop. Escape in #2 gives kGoOn, so #3 opens next; Exit in #2
    // gives kStop and ends the loop.
    while (Edit_cycle_1(state) == CycleEnd::kGoOn && Edit_cycle_2(state) == CycleEnd::kGoOn &&
           Edit_cycle_3(state) == CycleEnd::kGoOn) {
    }
    Set_automatic(state, false);
}

}  // namespace tledit
