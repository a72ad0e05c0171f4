/*
 * Asks, checks and then leaves: Confirmed puts the question, Passes_launch_check looks for the
 * program, and a launch record or the exit marker is written before the program ends. The order of
 * question and check differs between the commands, which decides whether a missing program is
 * reported before the question or after it. State is only read here.
 */
#include "menu/launch.h"

#include <cstdlib>

#include "common/find_program.h"
#include "common/launch_record.h"
#include "kit/alert.h"
#include "menu/leaving.h"
#include "menu/reports.h"

namespace tl300 {
namespace {

using kit::Alert;
using kit::kCarryOn;

// Counted from 0: the two alerts that name an item keep their second text empty, and with_line
// puts the name there.
constexpr std::size_t kWindowNameLine = 1;

constexpr Alert kItemNotFound{{"! Access Error !  The Selected Program Item", "",
                               "May Not Be Install Or, Cannot Be Found In Storage"},
                              kit::kWideOk,
                              kRedSignal};

constexpr Alert kInterpreterNotFound{
    {"! Access Error !  Cannot Locate The Command", "Interpreter, To Set Up The Tolvane Prompt"},
    kit::kWideOk,
    kRedSignal};

constexpr Alert kInfoNotFound{{"! Access Error !  Cannot Locate The Program",
                               "Tlinfo.exe, To Display Tolvane System Information"},
                              kit::kWideOk,
                              kRedSignal};

constexpr Alert kActivateItem{
    {"[ Tolvane Confirmation, For The Selected Item ]", "", "[ Activate This Selection  ? ]"},
    kit::kYesNo,
    kGreenSignal};

constexpr Alert kAccessEditor{{"This Selection Will Access The", "Tolvane Pelmorin System Editor",
                               "( Access The Editor Program ? )"},
                              kit::kYesNo,
                              kYellowSignal};

constexpr Alert kAccessPrompt{
    {"This Selection Will Access The Tolvane Prompt", "Enter Exit To Return To The Pelmorin System",
     "( Access The Tolvane Prompt ? )"},
    kit::kYesNo,
    kYellowSignal};

constexpr Alert kAccessInfo{{"This Selection Will Access The", "Tolvane Information Display Screen",
                             "( Access Tolvane Information Display  ? )"},
                            kit::kYesNo,
                            kYellowSignal};

constexpr Alert kCloseAndExit{
    {"This Selection Will Close Down And Exit", "The Tolvane Pelmorin System Program",
     "( Close And Exit The Program ? )"},
    kit::kYesNo,
    kYellowSignal};

// The wait comes first, even with confirming off, so that the key that chose the command is up
// before a question can take it for an answer.
bool Confirmed(const State& state, const Alert& question) {
    kit::key_release_wait();
    return !state.confirming || kit::ask(question);
}

// The length is tested first, so a command longer than kLongestCommand is not looked up at all; it
// gets the same alert as a missing program.
bool Passes_launch_check(std::string_view command, const Alert& access_error) {
    if (command.size() <= common::kLongestCommand && common::Find_program(command)) return true;
    kit::tell(access_error);
    return false;
}

}  // namespace

// Items count from 1 here, while the list that calls this counts from 0.
kit::Result Run_item(const State& state, int item) {
    const std::string_view name = state.items.text(item, common::kWindowName);
    const std::string_view path_data = state.items.text(item, common::kPathData);
    if (Passes_launch_check(path_data, kItemNotFound.with_line(kWindowNameLine, name)) &&
        Confirmed(state, kActivateItem.with_line(kWindowNameLine, name))) {
        Write_launch_record(state, path_data);
    }
    return kCarryOn;
}

kit::Result Run_editor(const State& state) {
    if (Confirmed(state, kAccessEditor)) {
        Write_launch_record(state,
                            common::Link_command(common::kEditorProgram, common::kEditorLinkId));
    }
    return kCarryOn;
}

// Asks before it looks, so a missing interpreter is reported only once the question has been
// passed.
kit::Result Run_prompt(const State& state) {
    if (Confirmed(state, kAccessPrompt) &&
        Passes_launch_check(state.command_interpreter, kInterpreterNotFound)) {
        Write_launch_record(state, state.command_interpreter);
    }
    return kCarryOn;
}

// Looks for the bare program name, but records the command that Link_command builds from it.
kit::Result Run_info(const State& state) {
    if (Passes_launch_check(common::kInfoProgram, kInfoNotFound) && Confirmed(state, kAccessInfo)) {
        Write_launch_record(state, common::Link_command(common::kInfoProgram, common::kInfoLinkId));
    }
    return kCarryOn;
}

// With confirming off this exits at once, without a question.
kit::Result Close_and_exit(const State& state) {
    kit::key_release_wait();
    // Not ask(): a YES that is given while Escape is held counts as NO.
    if (!state.confirming ||
        (kit::degui_alert(kCloseAndExit) == kit::Choice::kFirst && !kit::escape_held())) {
        Menu_exit(state, EXIT_SUCCESS);
    }
    // Reached only after a NO. The main loop may run the dialog again next, and an Escape still
    // held could close it and bring the question straight back.
    kit::key_release_wait();
    return kCarryOn;
}

}  // namespace tl300
