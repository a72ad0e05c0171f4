/*
 * Queues keys and keeps a copy of the mouse's state, both of which the engine polls through the
 * hooks set by connect_input(). New events arrive through play_next_event(), which takes one at
 * most and hands it to the apply() for its type. held_keys follows what is down, while spent_keys
 * names those whose repeats are dropped until release. The waits work by playing events until the
 * state they want has come.
 */
#include "kit/input.h"

#include <array>
#include <atomic>
#include <deque>
#include <set>
#include <utility>

namespace kit {
namespace {

using namespace std::chrono_literals;

constexpr auto kNowAndThen = 250ms;  // paces what a held button or a hovering pointer sets off
constexpr auto kAsGoodAsNever = 1h;

constexpr std::array<std::pair<int, int>, 8> kKeypadMoves{{
    {KEY_7_PAD, KEY_HOME},
    {KEY_8_PAD, KEY_UP},
    {KEY_9_PAD, KEY_PGUP},
    {KEY_4_PAD, KEY_LEFT},
    {KEY_6_PAD, KEY_RIGHT},
    {KEY_1_PAD, KEY_END},
    {KEY_2_PAD, KEY_DOWN},
    {KEY_3_PAD, KEY_PGDN},
}};

std::deque<Key> keyboard_buffer;
std::set<int> held_keys;
std::set<int> spent_keys;  // held since before a dialog opened or closed, so they do not repeat
dos::MouseState mouse_now;
std::atomic<int> buttons_now;  // the engine looks at these from its timer thread too

// With NumLock off, the keypad's keys come without a character.
Key key_for(const dos::KeyTyped& typed) {
    const Key bare = Key::without_character(typed.scancode);
    if (typed.character != 0) return {bare.code | typed.character};
    // Keypad 4 thus reaches the engine as the left arrow.
    for (const auto& [on_keypad, move] : kKeypadMoves) {
        if (typed.scancode == on_keypad) return Key::without_character(move);
    }
    return bare;
}

void apply(const dos::KeyTyped& typed) {
    // What a dead key composes has no scancode, and is never released.
    if (typed.scancode != 0) held_keys.insert(typed.scancode);
    if (!spent_keys.contains(typed.scancode)) keyboard_buffer.push_back(key_for(typed));
}

void apply(const dos::KeyReleased& released) {
    held_keys.erase(released.scancode);
    spent_keys.erase(released.scancode);
}

void apply(const dos::MouseState& state) {
    mouse_now = state;
    buttons_now = state.buttons;
}

void play_next_event(Wake wake = Wake::kOnEvent) {
    dos::present();
    const auto event =
        dos::next_window_event(wake == Wake::kOnEvent ? kAsGoodAsNever : kNowAndThen);
    if (event) std::visit([](const auto& happened) { apply(happened); }, *event);
}

int take_key() {
    const Key taken = keyboard_buffer.front();
    keyboard_buffer.pop_front();
    return taken.code;
}

}  // namespace

char Key::letter() const {
    // Alt leaves the character at 0, so the letter comes from the scancode: KEY_C is two past
    // KEY_A, which gives 'c'.
    const bool with_alt = character() == 0 && scancode() >= KEY_A && scancode() <= KEY_Z;
    return static_cast<char>(with_alt ? 'a' + scancode() - KEY_A : utolower(character()));
}

void connect_input() {
    install_keyboard_hooks([] { return keyboard_buffer.empty() ? FALSE : TRUE; }, take_key);
    gui_mouse_x = [] { return mouse_now.x; };
    gui_mouse_y = [] { return mouse_now.y; };
    gui_mouse_z = [] { return mouse_now.wheel; };
    gui_mouse_b = [] { return buttons_now.load(); };
}

void advance_input(Wake wake) {
    // A waiting key is left for the engine to read before more happens. With a button down events
    // must flow regardless, or a loop that waits for its release would not end.
    if (keyboard_buffer.empty() || buttons_now != 0) play_next_event(wake);
}

const dos::MouseState& mouse() { return mouse_now; }

Point pointer() { return {mouse_now.x, mouse_now.y}; }

void mouse_release_wait() {
    while (buttons_now != 0) play_next_event();
}

bool escape_held() { return held_keys.contains(KEY_ESC); }

void key_release_wait() {
    while (held_keys.contains(KEY_ENTER) || escape_held()) play_next_event();
    keyboard_buffer.clear();
    // Enter and Escape are up by now, so they are not among the spent keys and work again at once.
    spent_keys = held_keys;
}

std::optional<Key> waiting_key() {
    if (keyboard_buffer.empty()) return std::nullopt;
    return keyboard_buffer.front();
}

void insert_key(Key inserted) { keyboard_buffer.push_front(inserted); }

}  // namespace kit
