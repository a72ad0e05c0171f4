// TLSTART, which the user runs: it starts the menu and all that the menu asks for, in turn.
#include "startup/checks.h"
#include "startup/pass.h"
#include "startup/screens.h"

int main(int argc, char** argv) {
    using namespace tlstart;

    State state;
    Enter_system_directory(state, System_path(state, argc, argv));
    Check_required_files(state);

    state.found_screen.emplace(dos::SavedTextScreen::Guests::kExpected);
    Show_banner();
    Take_launch_record(state);  // for the menu that was last active; its command has had its turn
    for (;;) Run_pass(state);
}
