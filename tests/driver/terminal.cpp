/*
 * Runs a program on a pseudo-terminal and feeds what it writes to a libvterm emulator, whose
 * screen the tests then read. Output is drained both by a background thread and by each call that
 * looks at the screen, so caught_up() holds a lock that its caller keeps while reading. The slave
 * end stays open here too, so the terminal outlives the programs started on it.
 */
#include "tests/driver/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <array>
#include <stdexcept>

#include "platform/posix.h"

namespace test {
namespace {

// The last argument is the pointer registered along with the callbacks, here Terminal's
// cursor_visible_. Returning 1 tells libvterm that the property was accepted.
int note_property(VTermProp property, VTermValue* value, void* cursor_visible) {
    if (property == VTERM_PROP_CURSORVISIBLE)
        *static_cast<bool*>(cursor_visible) = value->boolean != 0;
    return 1;
}

VTermScreenCallbacks property_watcher() {
    VTermScreenCallbacks callbacks{};
    callbacks.settermprop = note_property;
    return callbacks;
}

char pc_color(const VTermColor& color) {
    // The type is compared as a whole, because a default colour carries a further flag in it and
    // must give '-'. The table turns terminal order into PC order, where red and blue change
    // places: index 1 gives '4' and index 4 gives '1'.
    const bool chosen = color.type == VTERM_COLOR_INDEXED && color.indexed.idx < 16;
    return chosen ? std::string_view("042615378CAE9DBF")[color.indexed.idx] : '-';
}

VTermScreenCell cell_at(VTerm* emulator, int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_obtain_screen(emulator), {row, column}, &cell);
    return cell;
}

// If there is nothing but filler, npos + 1 wraps to 0 and the whole text goes.
void trim(std::string& text, char filler) { text.erase(text.find_last_not_of(filler) + 1); }

}  // namespace

Terminal::Terminal(int rows, int columns) : emulator_(vterm_new(rows, columns)) {
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0,
                       0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        throw std::runtime_error("no pty");
    // Other children must not inherit either end, or closing the master here would not hang up the
    // terminal. The program itself gets its copies through login_tty.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // caught_up() reads until nothing is left, and that last read must fail, not wait.
    fcntl(master_, F_SETFL, O_NONBLOCK);

    // Static, because libvterm keeps the pointer and does not copy the callbacks.
    static const VTermScreenCallbacks callbacks = property_watcher();
    vterm_set_utf8(emulator_, 1);
    VTermScreen* screen = vterm_obtain_screen(emulator_);
    vterm_screen_set_callbacks(screen, &callbacks, &cursor_visible_);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);

    // Started last, as it uses everything set up above. It keeps a program from blocking on a full
    // terminal while the test does something else; the 20 ms limit lets it notice a stop request.
    reader_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd output{master_, POLLIN, 0};
            if (poll(&output, 1, 20) > 0) caught_up();
        }
    });
}

Terminal::~Terminal() {
    // The thread has to be gone before the emulator it feeds is freed.
    hang_up();
    program_.reset();
    close(slave_);
    vterm_free(emulator_);
}

// Feeds the emulator all that is there, and passes its answers back.
std::unique_lock<std::mutex> Terminal::caught_up() {
    // This mutex is not recursive: a caller that holds the lock must not call text() or another
    // method that catches up.
    std::unique_lock lock(lock_);
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = read(master_, bytes.data(), bytes.size())) > 0;) {
        output_.append(bytes.data(), count);
        vterm_input_write(emulator_, bytes.data(), count);
        // The buffer can be reused, since its bytes have already been stored and interpreted.
        // type() takes no lock, so it may be called from here.
        type({bytes.data(), vterm_output_read(emulator_, bytes.data(), bytes.size())});
    }
    return lock;
}

Process& Terminal::start(const Words& command) {
    // The old program has to die before the new one is forked, since a terminal can control only
    // one session at a time.
    program_.reset();
    program_ = std::make_unique<Process>(command, [this] { login_tty(slave_); });
    return *program_;
}

void Terminal::type(std::string_view keys) const { dos::posix::write_all(master_, keys); }

void Terminal::hang_up() {
    // Assigning an empty thread asks the old one to stop and joins it, so nobody polls the
    // descriptor that is closed next.
    reader_ = {};
    close(std::exchange(master_, -1));
}

void Terminal::print(std::string_view text) {
    // Earlier output has to be on the screen first. The text skips the pty, so take_output() does
    // not report it.
    const auto lock = caught_up();
    vterm_input_write(emulator_, text.data(), text.size());
}

std::string Terminal::text() {
    const auto lock = caught_up();
    int rows = 0;
    int columns = 0;
    vterm_get_size(emulator_, &rows, &columns);

    std::string all;
    for (int row = 0; row < rows; ++row) {
        std::array<char, 1024> line{};
        all.append(line.data(), vterm_screen_get_text(vterm_obtain_screen(emulator_), line.data(),
                                                      line.size(), {row, row + 1, 0, columns}));
        // This stops at the previous row's newline, so only the current row is shortened.
        trim(all, ' ');
        all += '\n';
    }
    trim(all, '\n');
    return all;
}

std::pair<std::string, std::string> Terminal::colors(int row) {
    const auto lock = caught_up();
    std::pair<std::string, std::string> colors;
    for (int column = 0; column < 80; ++column) {
        const VTermScreenCell cell = cell_at(emulator_, row, column);
        colors.first += pc_color(cell.fg);
        colors.second += pc_color(cell.bg);
    }
    return colors;
}

std::pair<int, int> Terminal::cursor() {
    const auto lock = caught_up();
    VTermPos place{};
    vterm_state_get_cursorpos(vterm_obtain_state(emulator_), &place);
    return {place.row, place.col};
}

bool Terminal::cursor_visible() {
    const auto lock = caught_up();
    return cursor_visible_;
}

bool Terminal::in_normal_mode() const {
    // Asks the slave end, which works even after the program has ended.
    termios modes{};
    tcgetattr(slave_, &modes);
    constexpr tcflag_t kNormal = ICANON | ECHO | ISIG;
    return (modes.c_lflag & kNormal) == kNormal && (modes.c_oflag & OPOST) != 0;
}

std::string Terminal::take_output() {
    const auto lock = caught_up();
    return std::exchange(output_, {});
}

void Terminal::await(std::string_view wanted) {
    // text() takes in new output at each poll, and no lock is held while sleeping.
    if (eventually([&] { return text().find(wanted) != std::string::npos; })) return;
    throw std::runtime_error("the terminal never showed\n" + std::string(wanted) + "\nbut\n" +
                             text());
}

}  // namespace test
