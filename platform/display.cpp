/*
 * Opens the Allegro window, keeps the picture in memory and copies changed rows to the window.
 * start_graphics has to succeed before drawing and present, and shut_down frees what it made and
 * ends the program. Drawing goes to one bitmap, while a second remembers what the window was last
 * given, so present can compare without reading the window back.
 */
#include "platform/display.h"

#include <X11/cursorfont.h>
#include <unistd.h>
#include <xalleg.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/packed_file.h"
#include "platform/paths.h"
#include "platform/terminal.h"
#include "platform/window_events.h"

namespace dos {
namespace {

constexpr std::string_view kConfigurationFile = "tlsys.cfg";
constexpr const char* kAppendedData = "#";
constexpr int kColorDepth = 8;

FONT* default_font = nullptr;
DATAFILE* datafile = nullptr;
BITMAP* drawn = nullptr;
BITMAP* shown = nullptr;
bool shown_is_current = false;
// Kept here because Xlib calls on_display_lost with the display alone; start_graphics sets it
// before connecting.
int lost_display_status = 1;

// Xlib would call exit() on Allegro's own thread, which then waits for itself.
int on_display_lost(Display* /*display*/) {
    terminal::restore();
    // _exit skips the exit handlers, so the terminal is restored by hand first.
    _exit(lost_display_status);
}

// Without a display, what is left running is enough for files.
bool connect_to_display() {
    terminal::catch_signals();
    require_allegro();
    if (__file_exists(kConfigurationFile)) set_config_file(host_path(kConfigurationFile).c_str());

    // The nullptr means that no exit function is registered, so shut_down calls allegro_exit
    // itself.
    const bool connected = install_allegro(SYSTEM_XWINDOWS, &errno, nullptr) == 0;
    terminal::catch_signals();  // the library's handlers can hang, and forget the terminal
    XSetIOErrorHandler(on_display_lost);
    require_allegro();
    set_filename_encoding(U_ASCII);
    return connected;
}

// Checks that the first objects have the expected types in the expected order, which the casts in
// datafile_font and datafile_bitmap rely on. A datafile that is too short fails at Allegro's end
// marker.
bool load_appended_datafile(std::span<const int> types) {
    datafile = load_datafile(kAppendedData);
    const DATAFILE* object = datafile;
    return object != nullptr &&
           std::ranges::all_of(types, [&](int type) { return (object++)->type == type; });
}

bool set_graphics_mode() {
    set_color_depth(kColorDepth);
    return std::ranges::any_of(std::array{GFX_AUTODETECT_WINDOWED, GFX_AUTODETECT}, [](int driver) {
        return set_gfx_mode(driver, kScreenWidth, kScreenHeight, 0, 0) == 0;
    });
}

// Allegro's own ways of showing a pointer pull it to the middle of the window, at every start
// of the menu. So the desktop's arrow is shown behind its back, and left where it is.
void install_desktop_pointer() {
    acquire_screen();
    install_mouse();
    XDefineCursor(_xwin.display, _xwin.window, XCreateFontCursor(_xwin.display, XC_left_ptr));

    Window any_window = None;
    int x = 0;
    int y = 0;
    int on_root = 0;
    unsigned buttons = 0;
    XQueryPointer(_xwin.display, _xwin.window, &any_window, &any_window, &on_root, &on_root, &x, &y,
                  &buttons);
    position_mouse(x, y);
    _xwin.mouse_warped = FALSE;
    listen_to_mouse();
    release_screen();
}

bool open_window(const char* title) {
    // The depth is named here, because set_color_depth is called only later.
    drawn = create_bitmap_ex(kColorDepth, kScreenWidth, kScreenHeight);
    shown = create_bitmap_ex(kColorDepth, kScreenWidth, kScreenHeight);
    if (drawn == nullptr || shown == nullptr) return false;
    clear_bitmap(drawn);

    set_window_title(title);
    install_keyboard();
    listen_to_keyboard();
    if (!set_graphics_mode()) return false;

    // Only now, because with a timer running the mode change waits for a retrace.
    install_timer();
    install_desktop_pointer();
    return true;
}

// At 8 bits a pixel is one byte, so the width is also the number of bytes to compare. Until the
// first present every row counts as changed.
bool row_changed(int y) {
    return !shown_is_current || std::memcmp(drawn->line[y], shown->line[y], kScreenWidth) != 0;
}

}  // namespace

GraphicsStart start_graphics(const GraphicsSetup& setup) {
    default_font = font;
    lost_display_status = setup.status_if_display_is_lost;

    const bool connected = connect_to_display();
    // The datafile is tried even without a display, so its failure is the one reported when both
    // go wrong.
    if (!load_appended_datafile(setup.datafile_types)) return GraphicsStart::kNoDatafile;
    if (!connected || !open_window(setup.window_title)) return GraphicsStart::kNoGraphicsMode;
    terminal::set_mode(terminal::Mode::kMuted);
    return GraphicsStart::kReady;
}

// The font goes back first, since it can lie in the datafile that is about to be unloaded. After a
// failed start some pointers may still be null, which Allegro's freeing functions accept.
void shut_down(int status) {
    font = default_font;
    unload_datafile(std::exchange(datafile, nullptr));
    destroy_bitmap(std::exchange(drawn, nullptr));
    destroy_bitmap(std::exchange(shown, nullptr));
    allegro_exit();
    terminal::restore();
    std::exit(status);
}

bool window_is_open() { return screen != nullptr; }

BITMAP* canvas() { return drawn; }

// Copies one band, from the first changed row to the last, with any unchanged rows between. If
// rows 100 and 200 differ, top is 100 and end is 201, so 101 rows are copied.
void present() {
    int top = 0;
    int end = kScreenHeight;
    while (top < end && !row_changed(top)) ++top;
    while (top < end && !row_changed(end - 1)) --end;
    if (top == end) return;

    blit(drawn, shown, 0, top, 0, top, kScreenWidth, end - top);
    shown_is_current = true;
    acquire_screen();
    blit(drawn, screen, 0, top, 0, top, kScreenWidth, end - top);
    // Xlib buffers its requests, and without this the new rows could wait there unseen.
    XFlush(_xwin.display);
    release_screen();
}

void load_palette(const PALETTE palette, int first, int last) {
    set_palette_range(palette, first, last, FALSE);
}

FONT* builtin_font() { return default_font; }

FONT* datafile_font(int position) { return static_cast<FONT*>(datafile[position].dat); }

BITMAP* datafile_bitmap(int position) { return static_cast<BITMAP*>(datafile[position].dat); }

}  // namespace dos
