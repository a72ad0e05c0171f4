// What a program tells the kit once, when its window is open.
#pragma once

#include <functional>

#include "platform/display.h"

namespace kit {

struct Setup {
    FONT* alert_font = nullptr;

    // Draws the program's whole screen, for when a covered part of it could not be kept.
    std::function<void()> redraw_screen;
};

void install(Setup wanted);
const Setup& setup();

}  // namespace kit
