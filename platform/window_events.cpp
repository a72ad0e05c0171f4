#include "platform/window_events.h"

#include <allegro.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/key_decoder.h"

namespace dos {
namespace {

constexpr int kReleasedBit = 0x80;
constexpr int kLastAscii = 0x7F;

// Filled on Allegro's input thread, emptied on the program's.
std::mutex queue_lock;
std::condition_variable queue_filled;
std::deque<WindowEvent> queue;

void post(const WindowEvent& event) {
    const std::scoped_lock lock(queue_lock);
    queue.push_back(event);
    queue_filled.notify_one();
}

int with_one_enter_key(int scancode) { return scancode == KEY_ENTER_PAD ? KEY_ENTER : scancode; }

int on_key_typed(int character, int* scancode) {
    if (character <= kLastAscii) post(KeyTyped{character, with_one_enter_key(*scancode)});
    *scancode = 0;  // with the result 0, this keeps the key out of the library's own buffer
    return 0;
}

void on_key_changed(int code) {
    if ((code & kReleasedBit) != 0) post(KeyReleased{with_one_enter_key(code & ~kReleasedBit)});
}

void on_close_button() {
    post(KeyTyped{kEscape, KEY_ESC});
    post(KeyReleased{KEY_ESC});
}

void on_mouse_changed(int /*what*/) {
    post(MouseState{mouse_x, mouse_y, mouse_z, mouse_b, std::chrono::steady_clock::now()});
}

}  // namespace

void listen_to_keyboard() {
    three_finger_flag = FALSE;  // Ctrl-Alt-End would end the program, unsaved edits and all
    keyboard_ucallback = on_key_typed;
    keyboard_lowlevel_callback = on_key_changed;
    set_close_button_callback(on_close_button);
}

void listen_to_mouse() {
    mouse_callback = on_mouse_changed;
    on_mouse_changed(MOUSE_FLAG_MOVE);  // a click may come before the first move
}

std::optional<WindowEvent> next_window_event(std::chrono::milliseconds patience) {
    std::unique_lock lock(queue_lock);
    if (!queue_filled.wait_for(lock, patience, [] { return !queue.empty(); })) return std::nullopt;
    const WindowEvent event = queue.front();
    queue.pop_front();
    return event;
}

}  // namespace dos
