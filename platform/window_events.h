// Everything the user does to the window, in the order in which it was done.
//
// Allegro itself keeps only the present state of keys and buttons, so a short click can
// come and go between two looks at it. This queue loses nothing.
#pragma once

#include <chrono>
#include <optional>
#include <variant>

namespace dos {

// A character for the keyboard buffer; a key that is held repeats it.
struct KeyTyped {
    int character;  // 0 for a key that has none, and for a letter typed with Alt
    int scancode;
};

struct KeyReleased {
    int scancode;
};

// The mouse after a move, a turn of the wheel or a change of the buttons.
struct MouseState {
    int x = 0;
    int y = 0;
    int wheel = 0;
    int buttons = 0;
    std::chrono::steady_clock::time_point time{};
};

using WindowEvent = std::variant<KeyTyped, KeyReleased, MouseState>;

// The window's close button arrives as a tap on Escape.
void listen_to_keyboard();
void listen_to_mouse();

// Sleeps until there is an event, or gives nothing when the time is up.
std::optional<WindowEvent> next_window_event(std::chrono::milliseconds patience);

}  // namespace dos
