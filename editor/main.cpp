// TLEDIT, the editor of the four operational files.
#include <cstdlib>

#include "common/argument_echo.h"
#include "editor/datafile.h"
#include "editor/main_dialog.h"
#include "editor/password_request.h"
#include "editor/reports.h"
#include "editor/screen.h"
#include "kit/setup.h"

namespace tledit {
namespace {

// Serves the checks made before the graphics start, where main can still return a status;
// Start_graphics calls Give_up instead.
int Refuse(Report report) {
    Editor_error(report);
    return Exit_status(report);
}

void Start_graphics(State& state) {
    const dos::GraphicsStart start = dos::start_graphics(
        {"Tolvane Pelmorin System Editor", kDatafileTypes, Exit_status(Report::kNoGraphicsMode)});
    if (start == dos::GraphicsStart::kNoDatafile) Give_up(Report::kDatafileNotLoaded);
    if (start == dos::GraphicsStart::kNoGraphicsMode) Give_up(Report::kNoGraphicsMode);

    PALETTE palette;
    // Three bits of red, three of green and two of blue make up the 256 colors. The palette is
    // loaded before the first color index is taken.
    generate_332_palette(palette);
    dos::load_palette(palette);
    state.border_color = kit::Color(128, 128, 128).index();
    kit::degui_set_colors(kit::kDefaultSlots);
    // The function keeps a reference to state, which must therefore live as long as the kit may
    // redraw. It is a local of main, which ends with shut_down.
    kit::install({.alert_font = dos::datafile_font(kAlertFont), .redraw_screen = [&state] {
                      Draw_screen(state);
                      state.main_dialog.redraw();
                  }});
}

}  // namespace
}  // namespace tledit

int main(int argc, char** argv) {
    using namespace tledit;

    const auto link_id = common::Echo_link_argument(argc, argv);
    if (!link_id) return Refuse(Report::kBadCommandLine);
    if (*link_id != common::kEditorLinkId) return Refuse(Report::kWrongLinkId);
    // Comes before the graphics start and before there is a State.
    Password_request();

    State state;
    Start_graphics(state);
    Draw_screen(state);
    Editor_main_loop(state);
    dos::shut_down(EXIT_SUCCESS);
}
