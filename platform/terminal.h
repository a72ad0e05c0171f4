// The user's terminal: its modes, its bytes, and getting it back in order at every end.
// While the user's shell has it, nothing here touches it: a call stops until "fg", or does nothing.
// Only the platform layer includes this; programs use text_screen.h and keyboard.h.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace dos::terminal {

enum class Mode {
    kNormal,   // as it was found
    kMuted,    // a window has the keyboard, so nothing is echoed here and Ctrl-C does nothing
    kKeys,     // key by key without echo; Ctrl-C still interrupts
    kRawKeys,  // the same, and Ctrl-C is a key like any other
};

struct Size {
    int rows = 0;
    int columns = 0;
    bool operator==(const Size&) const = default;
};

// A wait of this length ends only when something happens.
inline constexpr std::chrono::milliseconds kForever{-1};

void set_mode(Mode mode);
void send(std::string_view bytes);
std::optional<Size> size();

// Gives nothing when the time is up, the terminal was resized or the input has ended.
std::optional<char> read_byte(std::chrono::milliseconds patience);
void unread_byte(char byte);
bool input_ended();

void enter_alternate_screen();
void leave_alternate_screen();

// Call before entering the alternate screen if other programs are going to run on it.
void guard_cursor_against_children();

// Lends the terminal to a child process, and takes it back however the child left it.
class Loan {
public:
    Loan();
    ~Loan();
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    // Names the child, which is hung up on if this program is ended by a signal.
    static void lent_to(pid_t child);
};

// Installs the handlers that call restore(); call it again after a library has replaced them.
void catch_signals();

// Puts modes, colours, cursor and screen back. Safe in a signal handler.
void restore();

}  // namespace dos::terminal
