/*
 * Builds keys from the bytes of the terminal and serves them to the text screens. next_key waits
 * for a first byte, and key_beginning_with gathers the rest with the decoder's help. kbhit merely
 * looks: it puts the byte it has read back, for the next read to find.
 */
#include "platform/keyboard.h"

#include <cstdlib>

#include "platform/terminal.h"
#include "platform/text_screen.h"

namespace dos {
namespace {

using terminal::Mode;

// A terminal sends the bytes of one key together; a person cannot type this fast.
constexpr std::chrono::milliseconds kGapBetweenKeys{40};

constexpr std::size_t kLongestPassword = 8;
constexpr int kInterruptedStatus = 1;

// Control characters lie 64 below their letters: 'C' is 67 and gives 3.
constexpr int control(char letter) { return letter - '@'; }
constexpr int kBreak = control('\\');  // a terminal's nearest thing to Ctrl-Break
constexpr int kRubout = 0x7F;          // what most terminals send for Backspace

std::optional<char> await_byte(Mode mode, std::chrono::milliseconds patience) {
    terminal::set_mode(mode);
    show_screen();
    return terminal::read_byte(patience);
}

int key_beginning_with(char first) {
    std::string bytes(1, first);
    std::optional<DecodedKey> decoded = decode_key(bytes);
    // A lone Escape could begin a sequence, so it is settled only when the gap passes without
    // another byte.
    while (!decoded) {
        const auto next = terminal::read_byte(kGapBetweenKeys);
        if (next) bytes += *next;
        decoded = next ? decode_key(bytes) : decode_unfinished_key(bytes);
    }
    // The decoder runs after each added byte, so no more than one byte can be left over.
    if (decoded->length < bytes.size()) terminal::unread_byte(bytes.back());
    return decoded->key;
}

std::optional<int> next_key(Mode mode) {
    do {
        if (const auto byte = await_byte(mode, terminal::kForever))
            return key_beginning_with(*byte);
    } while (!terminal::input_ended());
    return std::nullopt;
}

}  // namespace

bool kbhit(std::chrono::milliseconds patience) {
    const auto byte = await_byte(Mode::kKeys, patience);
    if (byte) terminal::unread_byte(*byte);
    // Ended input counts as a key, so a caller that polls goes on to getkey and receives Escape.
    return byte || terminal::input_ended();
}

int getkey() { return next_key(Mode::kKeys).value_or(kEscape); }

void wait_for_escape() {
    while (getkey() != kEscape) {
    }
}

std::optional<std::string> getpass(std::string_view prompt) {
    cputs_in_place(prompt);
    std::string typed;
    while (const auto key = next_key(Mode::kRawKeys)) {
        switch (*key) {
            case '\r':
            case '\n':
            case control('D'):
            case control('Z'):
                terminal::set_mode(Mode::kKeys);
                // The cut comes at the end, so Backspace first removes characters beyond the
                // eighth: nine typed and one deleted leave the first eight.
                return typed.substr(0, kLongestPassword);
            case control('C'):
            case kBreak:
                std::exit(kInterruptedStatus);
            case '\b':
            case kRubout:
                if (!typed.empty()) typed.pop_back();
                break;
            default:
                if (*key < kExtendedKey) typed += static_cast<char>(*key);
        }
    }
    return std::nullopt;
}

}  // namespace dos
