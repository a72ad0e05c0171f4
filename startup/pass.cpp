#include "startup/pass.h"

#include <cstdlib>
#include <string>

#include "common/find_program.h"
#include "common/launch_record.h"
#include "platform/command.h"
#include "startup/checks.h"
#include "startup/screens.h"

namespace tlstart {
namespace {

constexpr std::size_t kDashLineLength = 72;

std::string Return_code_lines(int code, const std::string& line_end) {
    return (code == 0 ? "No Error on program return." : "!! ERROR !!  on program return.") +
           line_end + "Program Return Code = " + std::to_string(code) + line_end;
}

void Show_return(const std::string& heading, int code) {
    dos::textmode();
    dos::cputs(heading + "\n\r\n\r");
    dos::cputs(Return_code_lines(code, "\n\r"));
    dos::cputs(std::string(kDashLineLength, '-') + "\n\r\n\r");
}

// Nothing is run if that fails, or it would be whatever has the same name somewhere else.
bool Back_in_system_directory(const State& state) {
    return state.system_directory && state.system_directory->enter();
}

void Run_installation_program(const State& state) {
    if (Back_in_system_directory(state)) dos::system(kInstallationProgram, {});
}

// One Ctrl-C too many for the last command must not end the menu, and the system with it.
int Run_menu_program(const State& state) {
    if (!Back_in_system_directory(state)) return dos::kNotStarted;
    return dos::system(common::kMenuProgram, state.menu->link_id, dos::CtrlC::kIsHeldBack);
}

void Run_menu(State& state) {
    const std::string operation = "( " + std::string(state.menu->short_label) + " Operation )";
    dos::cputs("Tlstart ... Program Loading In Process For ...\n\r");
    dos::cputs("Tolvane Main Pelmorin System  " + operation + "\n\r\n\r");
    if (state.menu != &common::kMainOpfile) Mem_status();

    const int code = Run_menu_program(state);
    Show_return("Tlstart ... Exit From Tolvane Main Pelmorin System ... " + operation, code);
    if (code != 0) Loader_exit(state, EXIT_FAILURE, Return_code_lines(code, "\n"));
}

// The command that starts Main is not one of these: it is run like any other.
const common::OpfileIdentity* Sub_menu_named_by(std::string_view command) {
    for (const common::OpfileIdentity& menu : common::kOpfiles) {
        const std::string menu_command = common::Link_command(common::kMenuProgram, menu.link_id);
        if (&menu != &common::kMainOpfile && command.starts_with(menu_command)) return &menu;
    }
    return nullptr;
}

// A program with a full path runs from its own directory, any other from the system directory.
int Run_from_its_directory(const State& state, std::string_view command) {
    const auto call =
        Back_in_system_directory(state) ? common::Find_program(command) : std::nullopt;
    if (!call) return dos::kNotStarted;
    if (dos::is_full_path(call->program)) dos::chdir(dos::directory_of(call->program));
    return dos::system(call->program, call->arguments);
}

void Run_ordinary_command(const State& state, const std::string& command) {
    dos::cputs("Tlstart ... Program Loading In Process For ....\n\r" + command + "\n\r\n\r");
    Run_installation_program(state);
    Mem_status();

    const int code = Run_from_its_directory(state, command);
    Show_return(Author_line() + "End of Program Run For ...\n\r" + command, code);
}

}  // namespace

void Run_pass(State& state) {
    Run_installation_program(state);
    Run_menu(state);

    const std::string command = Take_launch_record(state);
    if (command.starts_with(common::kExitMarker)) Loader_exit(state, EXIT_SUCCESS);
    if (const auto* sub_menu = Sub_menu_named_by(command)) {
        state.menu = sub_menu;
    } else {
        Run_ordinary_command(state, command);
    }
}

}  // namespace tlstart
