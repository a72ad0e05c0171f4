// Plays the window's events to Allegro's dialog engine one at a time.
//
// The engine polls. Here the keyboard and mouse that it polls stand still until it has seen
// them, so a click however short is a click, and a key is held until its release has its turn.
#pragma once

#include <optional>

#include "kit/drawing.h"
#include "platform/window_events.h"

namespace kit {

// A key as the engine passes it around: the scancode above the character.
struct Key {
    int code;

    static constexpr Key without_character(int scancode) { return {scancode << 8}; }

    [[nodiscard]] int character() const { return code & 0xFF; }
    [[nodiscard]] int scancode() const { return code >> 8; }

    // The character in lower case, whether or not it was typed with Alt.
    [[nodiscard]] char letter() const;
};

void connect_input();

enum class Wake { kOnEvent, kNowAndThen };

// Shows the screen, then sleeps until the next event and makes it the present state.
// Returns at once while the engine has a key to read.
void advance_input(Wake wake = Wake::kOnEvent);

const dos::MouseState& mouse();
Point pointer();
void mouse_release_wait();

bool escape_held();

// Waits until Enter and Escape are released, and empties the keyboard buffer.
// Any other key that is still down does nothing more until it is pressed afresh.
void key_release_wait();

// The key that the engine will read next, and a way to put one before it.
std::optional<Key> waiting_key();
void insert_key(Key inserted);

}  // namespace kit
