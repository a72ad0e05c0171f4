/*
 * Builds the menu bar and the Quit button, then lets the kit's dialog call the commands until the
 * user agrees to leave. The menu commands are small functions bound to one State, through which
 * they share the loaded file, the active item and the changed flag. Leaving takes two steps: the
 * exit question, then the offer to save.
 */
#include "editor/main_dialog.h"

#include "editor/color_sets.h"
#include "editor/edit_cycles.h"
#include "editor/help.h"
#include "editor/load_and_save.h"
#include "editor/password_commands.h"
#include "kit/alert.h"

namespace tledit {
namespace {

using kit::menu;

constexpr kit::color_scheme kQuitButton{.fg = kit::Color{200, 0, 0}};

constexpr kit::Alert kExitEditor{{"This Selection Will Exit The Tolvane", "Pelmorin System Editor",
                                  "( Exit The Pelmorin System Editor ? )"},
                                 kit::kYesNo,
                                 kQuestionColors};

menu Menu_bar(State& state, const menu& help) {
    // state is captured by reference but command by copy, because command is a parameter that is
    // gone once run returns. What a command returns, such as a CycleEnd, is dropped.
    const auto run = [&](auto command) { return [&state, command] { command(state); }; };
    const auto load = [&](std::size_t row) {
        // The row has to match the entry's caption in the order of kOpfiles. at gives the element
        // itself, whose address Load_opfile needs.
        return [&state, row] { Load_opfile(state, common::kOpfiles.at(row)); };
    };
    const menu file = menu()
                          .add_item("Load &Main Op-File", load(0))
                          .add_item("Load Sub#&1 Op-File", load(1))
                          .add_item("Load Sub#&2 Op-File", load(2))
                          .add_item("Load Sub#&3 Op-File", load(3))
                          .add_separator()
                          .add_item("&Save Op-File", run(Save_opfile));
    const menu edit = menu()
                          .add_item("Edit Cycle#&1", run(Edit_cycle_1))
                          .add_item("Edit Cycle#&2", run(Edit_cycle_2))
                          .add_item("Edit Cycle#&3", run(Edit_cycle_3))
                          .add_separator()
                          .add_item("&Auto Cycle", run(Auto_cycle));
    const menu password = menu()
                              .add_item("&Edit Password", run(Edit_password))
                              .add_item("&Remove Password", run(Remove_password));
    return menu()
        .add_submenu("&File", file)
        .add_submenu("&Edit", edit)
        .add_submenu("&Password", password)
        .add_submenu("&Help", help);
}

// Says whether the user leaves.
bool Quit_and_exit(State& state) {
    if (!kit::ask(kExitEditor)) return false;
    // Answering No to the save still leaves, and the edits are dropped.
    Offer_last_save(state);
    return true;
}

}  // namespace

// To be called once: a second call would add the menu and the button to state.main_dialog again.
void Editor_main_loop(State& state) {
    kit::help_system help(Help_layout());
    kit::dialog& dialog = state.main_dialog;
    dialog.add_object(kit::menu_object(Menu_bar(state, help.help_menu())), {24, 126, 22, 60});
    dialog.add_object(kit::button_object({"&Quit And Exit", 'Q'}), {468, 123, 150, 17},
                      kQuitButton);

    do {
        dialog.execute();  // the Quit button and Escape close it
    } while (!Quit_and_exit(state));
}

}  // namespace tledit
