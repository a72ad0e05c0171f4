/*
 * Keeps the one Setup and readies Allegro's dialogs for the canvas; until install() runs, setup()
 * returns defaults.
 */
#include "kit/setup.h"

#include "kit/input.h"

namespace kit {
namespace {

Setup installed;

}  // namespace

void install(Setup wanted) {
    installed = std::move(wanted);
    gui_set_screen(dos::canvas());
    gui_mouse_focus = FALSE;
    connect_input();
}

const Setup& setup() { return installed; }

}  // namespace kit
