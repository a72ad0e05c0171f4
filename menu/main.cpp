// TL300, the menu: shows the items of one operational file, and records which one to run.
#include "common/argument_echo.h"
#include "kit/setup.h"
#include "menu/change_dialog.h"
#include "menu/datafile.h"
#include "menu/leaving.h"
#include "menu/main_dialog.h"
#include "menu/reports.h"
#include "menu/screen.h"
#include "platform/host.h"

namespace tl300 {
namespace {

// For a caller that is not TLSTART nothing is written.
int Refuse(Report report) {
    Menu_error(report);
    return Exit_status(report);
}

// For failures after the operational file is known, so an exit marker can be left. An operational
// file that cannot be opened ends with status 7, if the marker is saved.
[[noreturn]] void Give_up(const State& state, Report report) {
    Menu_error(report);
    Menu_exit(state, Exit_status(report));
}

// Fonts and colours wait until both checks have passed, since the fonts come out of the datafile.
// The redraw hook keeps a reference to main_dialog, which stays good because main ends through
// std::exit from here on and does not return.
void Start_graphics(const State& state, kit::dialog& main_dialog) {
    const dos::GraphicsStart start = dos::start_graphics(
        {"Tolvane Pelmorin System", kDatafileTypes, Exit_status(Report::kNoGraphicsMode)});
    if (start == dos::GraphicsStart::kNoDatafile) Give_up(state, Report::kDatafileNotLoaded);
    if (start == dos::GraphicsStart::kNoGraphicsMode) Give_up(state, Report::kNoGraphicsMode);

    dos::load_palette(desktop_palette);
    kit::degui_set_colors(kit::kDefaultSlots);
    kit::fill(kit::kWholeScreen, kit::kBlack.index());
    // Allegro's global font now points into the datafile; shut_down puts the old one back before
    // it unloads that.
    font = dos::datafile_font(nce_15b);
    kit::install({.alert_font = dos::datafile_font(nce_22b), .redraw_screen = [&main_dialog] {
                      Draw_background();
                      main_dialog.redraw();
                  }});
}

}  // namespace
}  // namespace tl300

int main(int argc, char** argv) {
    using namespace tl300;

    const auto link_id = common::Echo_link_argument(argc, argv);
    if (!link_id) return Refuse(Report::kBadCommandLine);
    const common::OpfileIdentity* opfile = common::Opfile_by_link_id(*link_id);
    if (opfile == nullptr) return Refuse(Report::kWrongLinkId);

    State state{.opfile = opfile, .command_interpreter = dos::getenv("COMSPEC").value_or("")};
    kit::dialog main_dialog;
    Start_graphics(state, main_dialog);
    // Loaded after the window is open, so a failure shows as an alert.
    if (const auto failure = Load_opfile(state, *opfile)) Give_up(state, *failure);

    Draw_background();
    Menu_main_loop(state, main_dialog);
}
