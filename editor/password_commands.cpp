/*
 * Sets or removes the editor's password by writing a record to a file of its own, at once and
 * apart from the op-files. Both commands end in Save_record, which either tells of success or
 * shuts the editor down. The entry loop asks again until a password is accepted or the user
 * cancels.
 */
#include "editor/password_commands.h"

#include "common/password_record.h"
#include "editor/cycle_alerts.h"
#include "editor/input_rules.h"
#include "editor/load_and_save.h"
#include "editor/reports.h"
#include "kit/saved_screen.h"
#include "platform/packed_file.h"

namespace tledit {
namespace {

using kit::Alert;

constexpr Alert kBadPassword = Input_error("Data Input ! Error ! In Password Edit",
                                           "Valid Entries Are Text Data Only, 4 to 8 Characters");

constexpr Alert kNotOpened{
    {"Editor  File  Opening   !!  E R R O R  !!", "Cannot Open Configuration File. Check Your",
     "Tolvane Directory And Files."},
    kit::kOk,
    kFileErrorColors};

constexpr Alert kNotWritten{
    {"Editor  File  Write   !!  E R R O R  !!", "Cannot Write To Configuration File. Check",
     "Your Tolvane Directory And Files."},
    kit::kOk,
    kFileErrorColors};

constexpr Alert kPasswordSaved{
    {"The Password Data Has Been Saved To Disk.", "( No Errors Detected )"},
    kit::kOk,
    kCompletionColors};

constexpr Alert kRemovePassword{
    {"Remove The Editor's Password Protection  ?"}, kit::kPlainYesNo, kQuestionColors};

constexpr Alert kPasswordRemoved{
    {"The Editor's Password Protection Has Been Removed.", "( No Errors Detected )"},
    kit::kOk,
    kCompletionColors};

// A record without a value is handled as a failed write, and no file is touched.
void Save_record(State& state, const std::optional<std::string>& record, const Alert& note) {
    const dos::SaveResult result =
        record ? dos::save_packed_file(common::kPasswordFile, dos::Packing::kCompressed, *record)
               : dos::SaveResult::kNotWritten;
    if (result == dos::SaveResult::kSaved) return kit::tell(note);

    const bool opened = result != dos::SaveResult::kNotOpened;
    kit::tell(opened ? kNotWritten : kNotOpened);
    // The editor ends on the next line, so unsaved item edits get their last chance here.
    Offer_last_save(state);
    dos::shut_down(Exit_status(opened ? Report::kFileNotReadOrWritten : Report::kFileNotOpened));
}

// Gives nothing if the user cancels. What was typed does not stay in the box.
std::optional<std::string> Ask_for_password(kit::entry_dialog& dialog) {
    const bool saving = dialog.run().is(kSaveButton);
    // Read before the box is emptied, which happens on Cancel too.
    std::string typed = dialog.field().get_text();
    dialog.field().set_text("");
    if (!saving) return std::nullopt;
    return typed;
}

}  // namespace

void Edit_password(State& state) {
    const kit::SavedScreen covered;
    // The loop ends without a password only if the dialog was left by something other than Save.
    // Save with an empty box gives an empty string, which is still a value, so it is refused for
    // its length, 0 against at least 4, and the dialog reopens.
    while (const auto password = Ask_for_password(state.dialogs.password)) {
        if (Is_accepted_password(*password)) {
            return Save_record(state, common::Password_record(*password), kPasswordSaved);
        }
        kit::tell(kBadPassword);
    }
}

void Remove_password(State& state) {
    if (kit::ask(kRemovePassword))
        Save_record(state, common::No_password_record(), kPasswordRemoved);
}

}  // namespace tledit
