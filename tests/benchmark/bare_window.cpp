// The benchmark's yardstick: opens a 640x480 window, paints it, and rests until it is killed.
#include <allegro.h>

int main() {
    if (allegro_init() != 0) return 1;
    install_keyboard();
    install_mouse();
    install_timer();
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) return 1;
    set_palette_range(desktop_palette, 0, PAL_SIZE - 1, FALSE);
    clear_to_color(screen, makecol(0, 255, 0));
    for (;;) rest(10);
}
