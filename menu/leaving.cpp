/*
 * Ends the menu by saving a packed launch record and shutting down. Both ways out go through
 * Save_record, which stores the command together with the link ID of the current operational file.
 */
#include "menu/leaving.h"

#include <cstdlib>

#include "common/launch_record.h"
#include "kit/input.h"
#include "menu/reports.h"
#include "platform/packed_file.h"

namespace tl300 {
namespace {

bool Save_record(const State& state, std::string_view command) {
    const std::string record =
        common::Launch_record_bytes({std::string(command), std::string(state.opfile->link_id)});
    const bool saved = dos::save_packed_file(common::kLaunchFile, dos::Packing::kBehindHeader,
                                             record) == dos::SaveResult::kSaved;
    // Reported before any shut_down, while an open window can still show the alert.
    if (!saved) Menu_error(Report::kLaunchRecordNotWritten);
    return saved;
}

}  // namespace

void Write_launch_record(const State& state, std::string_view command) {
    if (Save_record(state, command)) dos::shut_down(EXIT_SUCCESS);
}

void Menu_exit(const State& state, int status) {
    kit::key_release_wait();
    const bool saved = Save_record(state, common::kExitMarker);
    dos::shut_down(saved ? status : Exit_status(Report::kLaunchRecordNotWritten));
}

}  // namespace tl300
