// The 640x480 window with 256 colours, and the datafile that is appended to the program.
#pragma once

#include <allegro.h>

#include <span>

namespace dos {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct GraphicsSetup {
    const char* window_title;
    std::span<const int> datafile_types;  // of its objects, in order
    int status_if_display_is_lost;
};

enum class GraphicsStart { kReady, kNoDatafile, kNoGraphicsMode };

// After a failure no window is open and the terminal has the keyboard, but files can be saved.
GraphicsStart start_graphics(const GraphicsSetup& setup);

// Makes the built-in font current, unloads the datafile, shuts the library down and exits.
[[noreturn]] void shut_down(int status);

bool window_is_open();

// All drawing goes here, and the window shows it at the next present(). So the user never
// sees half a picture, and the mouse pointer never needs hiding.
BITMAP* canvas();
void present();

// Loads palette entries without waiting for a retrace that a window does not have.
void load_palette(const PALETTE palette, int first = 0, int last = PAL_SIZE - 1);

FONT* builtin_font();
FONT* datafile_font(int position);
BITMAP* datafile_bitmap(int position);

}  // namespace dos
