#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/job_control.h"
#include "platform/posix.h"

namespace dos::terminal {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
constexpr std::string_view kPlainPenAndCursor = "\x1b[0m\x1b[?25h";
constexpr std::string_view kEraseBelow = "\x1b[J";
constexpr std::string_view kAskForCursor = "\x1b[6n";

// What a full-screen program leaves switched on when it crashes.
constexpr std::string_view kUndoChildModes =
    "\x1b[r\x1b[?6l\x1b[?7h\x1b[4l"                 // margins, origin, wrapping, insertion
    "\x1b(B\x0f"                                    // line-drawing character set
    "\x1b[?1l\x1b>\x1b[?2004l"                      // application keys, bracketed paste
    "\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1004l"  // mouse and focus reports
    "\x1b[?1006l";

constexpr std::array kEndingSignals{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
                                    SIGUSR2, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

// All that a signal handler touches is atomic, or is written before it can matter.
struct State {
    std::optional<termios> normal;
    int normal_file_flags = -1;
    sigset_t ignored_at_start{};
    std::array<char, 24> cursor_home{};
    std::atomic<Mode> mode = Mode::kNormal;
    std::atomic<bool> written_to = false;
    std::atomic<bool> on_alternate_screen = false;
    std::atomic<bool> ended = false;
    std::atomic<bool> lent = false;
    std::atomic<bool> ever_lent = false;
    std::atomic<pid_t> child = 0;
};

State state;
std::string unread;

bool reading_keys() { return state.mode == Mode::kKeys || state.mode == Mode::kRawKeys; }

void apply(const termios& modes) {
    if (job::await_foreground()) tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// Undoes what a child has done to the terminal. Safe in a signal handler.
void tidy_up_after_child() {
    if (!job::in_foreground()) return;
    if (state.normal) {
        fcntl(STDIN_FILENO, F_SETFL, state.normal_file_flags);
        apply(*state.normal);
    }
    // The alternate screen does not nest: a child that used it has left it for us as well.
    if (state.on_alternate_screen) posix::write_all(STDOUT_FILENO, kEnterAlternate);
    posix::write_all(STDOUT_FILENO, kUndoChildModes);
}

void on_ending_signal(int signal) {
    // Meant for a child, even the second Ctrl-C that comes when the first has already ended it.
    if ((signal == SIGINT && state.ever_lent) || (signal == SIGQUIT && state.lent)) return;
    if (signal == SIGHUP && reading_keys()) {
        state.ended = true;
        return;
    }
    if (state.lent) {
        // A child that outlived us would go on writing over the shell's prompt.
        if (const pid_t child = state.child; child > 0) job::hang_up_on(child);
        job::take_terminal_back();
        tidy_up_after_child();
    }
    restore();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void install_handlers() {
    for (const int signal : kEndingSignals) {
        const bool ignored = sigismember(&state.ignored_at_start, signal) == 1;
        std::signal(signal, ignored ? SIG_IGN : on_ending_signal);
    }
    std::signal(SIGWINCH, [](int) {});  // only wakes a wait, which then repaints
}

void take_charge() {
    static bool taken = false;
    if (taken) return;
    taken = true;

    job::await_foreground();  // or the modes would be those of the shell's line editor
    if (termios modes{}; tcgetattr(STDIN_FILENO, &modes) == 0) state.normal = modes;
    state.normal_file_flags = fcntl(STDIN_FILENO, F_GETFL);
    for (const int signal : kEndingSignals) {
        struct sigaction found {};
        sigaction(signal, nullptr, &found);
        if (found.sa_handler == SIG_IGN) sigaddset(&state.ignored_at_start, signal);
    }
    install_handlers();
    std::atexit(restore);
}

std::optional<char> receive_byte(std::chrono::milliseconds patience) {
    // Held back until the wait begins, so that neither can slip in just before it.
    const posix::BlockedSignals blocked{SIGHUP, SIGWINCH};
    if (state.ended) return std::nullopt;

    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    const timespec limit{.tv_sec = patience / 1s, .tv_nsec = patience % 1s / 1ns};
    if (ppoll(&input, 1, patience == kForever ? nullptr : &limit, &blocked.before()) <= 0) {
        return std::nullopt;
    }
    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count == 1) return byte;
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) state.ended = true;
    return std::nullopt;
}

// Gives the "row;column" of the terminal's next answer. Keys typed before it are kept.
std::optional<std::string> receive_cursor_report() {
    constexpr auto kPatience = 500ms;
    while (const auto byte = receive_byte(kPatience)) {
        unread += *byte;
        const std::size_t start = unread.rfind("\x1b[");
        if (*byte != 'R' || start == std::string::npos) continue;
        std::string place = unread.substr(start + 2, unread.size() - start - 3);
        if (place.find_first_not_of("0123456789;") != std::string::npos) continue;
        unread.erase(start);
        return place;
    }
    return std::nullopt;
}

}  // namespace

void set_mode(Mode mode) {
    take_charge();
    state.mode = mode;
    if (!state.normal) return;

    termios modes = *state.normal;
    if (mode != Mode::kNormal) {
        modes.c_lflag &= ~tcflag_t{ICANON | ECHO | ECHONL | IEXTEN};
        modes.c_iflag &= ~tcflag_t{IXON | ICRNL};
        modes.c_cc[VSUSP] = _POSIX_VDISABLE;
        modes.c_cc[VMIN] = 1;
        modes.c_cc[VTIME] = 0;
    }
    if (mode == Mode::kMuted) modes.c_cc[VINTR] = _POSIX_VDISABLE;
    if (mode == Mode::kRawKeys) modes.c_lflag &= ~tcflag_t{ISIG};
    apply(modes);
}

void send(std::string_view bytes) {
    take_charge();
    if (!job::await_foreground()) return;
    state.written_to = true;
    posix::write_all(STDOUT_FILENO, bytes);
}

std::optional<Size> size() {
    winsize window{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0) return std::nullopt;
    if (window.ws_row == 0 || window.ws_col == 0) return std::nullopt;
    return Size{window.ws_row, window.ws_col};
}

std::optional<char> read_byte(std::chrono::milliseconds patience) {
    if (unread.empty()) return receive_byte(patience);
    const char byte = unread.front();
    unread.erase(0, 1);
    return byte;
}

void unread_byte(char byte) { unread.insert(0, 1, byte); }

bool input_ended() { return state.ended && unread.empty(); }

void enter_alternate_screen() {
    state.on_alternate_screen = true;
    send(kEnterAlternate);
}

void leave_alternate_screen() {
    if (!state.on_alternate_screen.exchange(false)) return;
    posix::write_all(STDOUT_FILENO, kLeaveAlternate);
    posix::write_all(STDOUT_FILENO, state.cursor_home.data());
}

// Most terminals still know where the cursor stood when the alternate screen is entered twice.
// Some forget, so this one is tried out, and if it does, we remember the place for it.
void guard_cursor_against_children() {
    take_charge();
    if (!state.normal || isatty(STDOUT_FILENO) == 0 || !job::in_foreground()) return;

    set_mode(Mode::kKeys);
    std::string trial;
    trial.append(kEnterAlternate).append(kLeaveAlternate).append(kAskForCursor);
    trial.append(kEnterAlternate).append("\x1b[999;999H").append(kEnterAlternate);
    send(trial.append(kLeaveAlternate).append(kAskForCursor));

    const auto before = receive_cursor_report();
    if (before && before != receive_cursor_report()) {
        ("\x1b[" + *before + "H").copy(state.cursor_home.data(), state.cursor_home.size() - 1);
        send(state.cursor_home.data());
    }
    set_mode(Mode::kNormal);
}

Loan::Loan() {
    set_mode(Mode::kNormal);
    send(kPlainPenAndCursor);
    send(kEraseBelow);  // the child writes in the terminal's own colours, so it gets their ground
    unread.clear();
    state.lent = true;
    state.ever_lent = true;
}

void Loan::lent_to(pid_t child) { state.child = child; }

Loan::~Loan() {
    state.child = 0;
    job::take_terminal_back();
    job::await_foreground();
    tidy_up_after_child();
    state.lent = false;
}

void catch_signals() {
    take_charge();
    install_handlers();
}

void restore() {
    if (!job::in_foreground()) return;
    leave_alternate_screen();
    if (state.written_to.exchange(false)) posix::write_all(STDOUT_FILENO, kPlainPenAndCursor);

    const Mode mode = state.mode.exchange(Mode::kNormal);
    if (!state.normal || mode == Mode::kNormal) return;
    if (mode == Mode::kMuted) tcflush(STDIN_FILENO, TCIFLUSH);
    apply(*state.normal);
}

}  // namespace dos::terminal
