/*
 * Moves the active op-file between disk and state.items, and keeps state.changed in step with it.
 * Loading another file and ending the editor both go through Offer_save first, so the user is
 * asked about unsaved edits. A read or write error goes to Give_up, and the code after such a call
 * counts on not being reached.
 */
#include "editor/load_and_save.h"

#include <array>

#include "editor/color_sets.h"
#include "editor/reports.h"
#include "editor/screen.h"
#include "kit/alert.h"

namespace tledit {
namespace {

using kit::Alert;

constexpr std::string_view kNoErrors = "( No Errors Detected )";
constexpr std::string_view kHasBeenLoaded = "Pelmorin System Operation Has Been Loaded";

// In the order of common::kOpfiles.
constexpr std::array<Alert, common::kOpfiles.size()> kLoaded{{
    {{"The Operational File For The Main", kHasBeenLoaded, kNoErrors}, kit::kOk, kCompletionColors},
    {{"The Operational File For Sub #1 Pelmorin", "System Operation Has Been Loaded", kNoErrors},
     kit::kOk,
     kCompletionColors},
    {{"The Operational File For Sub #2", kHasBeenLoaded, kNoErrors}, kit::kOk, kCompletionColors},
    {{"The Operational File For Sub #3", kHasBeenLoaded, kNoErrors},
     kit::kOk,
     kCompletionColors.with_edges({0, 250, 0})},
}};

constexpr Alert kSaved{{"The Active Operational File Listed In The",
                        "Status Line Below Has Been Saved To Disk", kNoErrors},
                       kit::kOk,
                       kCompletionColors};

// A No leaves state.changed set; Load_opfile clears it itself once the new items are read.
void Offer_save(State& state, const kit::Buttons& buttons) {
    const Alert question{
        {"Changes Have Been Detected In The Active",
         "Op-File, These Changes Have Not Been Saved To Disk", "( Save Active Op-File To Disk ? )"},
        buttons,
        kQuestionColors};
    if (state.changed && kit::ask(question)) Save_opfile(state);
}

}  // namespace

// The argument must be an element of common::kOpfiles, not a copy: its address is kept in the
// state, and its distance from the start of the array picks the alert, such as 2 for the third
// file.
void Load_opfile(State& state, const common::OpfileIdentity& opfile) {
    Offer_save(state, kit::kPlainYesNo);

    const common::ReadResult result = common::Opfile_read_block(opfile.file, state.items);
    if (result == common::ReadResult::kNotOpened) Give_up(Report::kFileNotOpened, opfile.file);
    if (result == common::ReadResult::kNotRead) Give_up(Report::kFileNotReadOrWritten, opfile.file);

    state.opfile = &opfile;
    state.changed = false;
    Draw_status_line(state);
    kit::tell(kLoaded.at(&opfile - common::kOpfiles.data()));
}

void Save_opfile(State& state) {
    // Also keeps a null state.opfile from being used below, since edits need a loaded file.
    if (!state.changed) return;

    const std::string_view file = state.opfile->file;
    const dos::SaveResult result = common::Opfile_write_block(file, state.items);
    if (result == dos::SaveResult::kNotOpened) Give_up(Report::kFileNotOpened, file);
    if (result == dos::SaveResult::kNotWritten) Give_up(Report::kFileNotReadOrWritten, file);

    // Cleared only here, after the write has succeeded.
    state.changed = false;
    kit::tell(kSaved);
}

void Offer_last_save(State& state) { Offer_save(state, kit::kYesNo); }

}  // namespace tledit
