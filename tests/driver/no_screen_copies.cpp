// Preloaded into a program, this makes it run out of memory for every copy of the screen.
#include <allegro.h>

extern "C" BITMAP* create_bitmap(int width, int height) {
    return width == 640 && height == 480 ? nullptr : create_bitmap_ex(8, width, height);
}
