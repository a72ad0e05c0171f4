/*
 * Reads the confirmation setting in one call and toggles it in another, with state.confirming as
 * the value in use and a plain file as its record. Set_cfm asks first, then changes the state, the
 * strip and the file in that order.
 */
#include "menu/confirmation.h"

#include "common/confirmation_record.h"
#include "kit/alert.h"
#include "menu/reports.h"
#include "menu/screen.h"
#include "platform/packed_file.h"

namespace tl300 {
namespace {

constexpr kit::Alert kTurnOff{
    {"The Pelmorin System Confirmation", "Is Set To ( ON )", "Set Confirmaton To OFF  ?"},
    kit::kYesNo,
    kWhiteSignal};

constexpr kit::Alert kTurnOn{
    {"The Pelmorin System Confirmation", "Is Set To ( OFF )", "Set Confirmaton To ON  ?"},
    kit::kYesNo,
    kWhiteSignal};

}  // namespace

void Read_cfm(State& state) {
    const std::string record =
        dos::read_packed_file(common::kConfirmationFile, dos::Packing::kPlain,
                              common::kConfirmationRecordSize)
            .value_or("");
    // An unreadable file arrives here as an empty record; it is reported, and Says_confirming
    // still decides, so the state is set either way.
    if (record.empty()) Menu_error(Report::kSettingFileFailed);
    state.confirming = common::Says_confirming(record);
}

kit::Result Set_cfm(State& state) {
    // The question offers the opposite of the present setting.
    if (!kit::ask(state.confirming ? kTurnOff : kTurnOn)) return kit::kCarryOn;

    state.confirming = !state.confirming;
    Draw_status_strip(state);
    const dos::SaveResult result =
        dos::save_packed_file(common::kConfirmationFile, dos::Packing::kPlain,
                              common::Confirmation_record(state.confirming));
    if (result == dos::SaveResult::kSaved) return kit::kRedraw;

    Menu_error(Report::kSettingFileFailed);  // the new setting holds for this run all the same
    return kit::kCarryOn;
}

}  // namespace tl300
