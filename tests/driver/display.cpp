/*
 * Runs a private Xvfb server and acts as the user in front of it. The constructor starts the
 * server and sets DISPLAY, so programs started afterwards open their windows there. Keys and mouse
 * events go in through XTest, and pixels are read back from the root window. Input is flushed but
 * not waited for, so a test has to wait for its effect, for example with await. Window events are
 * gathered by newest_window, which the window count and the title also rely on.
 */
#include "tests/driver/display.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

// Pixels come in 32-bit words of which 24 bits are colour. The rest is dropped so that values
// compare equal to plain RGB numbers.
constexpr std::uint32_t kColorBits = 0xFFFFFF;

using Image = std::unique_ptr<XImage, int (*)(XImage*)>;

// Reading from the root window gives the screen with the windows on it. The deleter is a lambda
// because XDestroyImage is a macro and has no address to pass.
Image image_of(Display* connection, Place corner, int width, int height) {
    return {XGetImage(connection, DefaultRootWindow(connection), corner.x, corner.y, width, height,
                      AllPlanes, ZPixmap),
            [](XImage* image) { return XDestroyImage(image); }};
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // The server picks a free number, and writes it to its output once it is ready.
    std::array<int, 2> ends{};
    // The flag keeps both ends from being inherited by programs that are started. The copy that
    // dup2 makes on standard output does not carry it, so the server can still write there.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    server_ =
        std::make_unique<Process>(Words{"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24",
                                        "-nolisten", "tcp", "-noreset", "-r", "-extension", "GLX"},
                                  [&] {
                                      dup2(ends[1], STDOUT_FILENO);
                                      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                                  });
    // While this process held a writing end, the read below would never meet the end of the pipe,
    // and would hang if the server died early.
    close(ends[1]);
    std::string name = ":";
    // An output of "99" and a newline gives ":99". If the server ends without writing a number,
    // the name stays ":" and counts as a failed start.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);

    connection_ = name == ":" ? nullptr : XOpenDisplay(name.c_str());
    if (connection_ == nullptr) throw std::runtime_error("Xvfb did not start");
    // Map events are reported only from here on, so this must reach the server before any program
    // opens a window; XSync sees to that.
    XSelectInput(connection_, DefaultRootWindow(connection_), SubstructureNotifyMask);
    XSync(connection_, False);
    setenv("DISPLAY", name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    // The connection is closed while the server still runs, because Xlib by default ends the whole
    // process when it finds its connection broken.
    XCloseDisplay(connection_);
    kill(server_->id(), SIGTERM);  // lets it remove its socket
    server_->exit_status();
}

void VirtualDisplay::send_key(unsigned long symbol, bool down) {
    // Under X, a release and a press of one key in the same instant mean that it is repeating.
    constexpr unsigned long kMillisecondsApart = 10;
    // The exchange stands first so that the key is noted on every call, releases included.
    // Pressing "a" twice sends down, up, down, and the second down is the one that gets the delay.
    const bool again = std::exchange(last_key_, symbol) == symbol && down;
    XTestFakeKeyEvent(connection_, XKeysymToKeycode(connection_, symbol), down ? True : False,
                      again ? kMillisecondsApart : 0);
    XFlush(connection_);
}

void VirtualDisplay::set_key(const std::string& name, bool down) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    if (symbol == NoSymbol) throw std::runtime_error("no such key: " + name);
    send_key(symbol, down);
}

// The server is started with -r, which turns key repeat off, so it is switched on for this hold
// alone. Delay and interval are both 30 ms, which makes about 33 repeats a second.
void VirtualDisplay::hold(const std::string& name, const std::function<void()>& meanwhile) {
    constexpr unsigned kMillisecondsApart = 30;
    XAutoRepeatOn(connection_);
    XkbSetAutoRepeatRate(connection_, XkbUseCoreKbd, kMillisecondsApart, kMillisecondsApart);
    set_key(name, true);
    meanwhile();
    set_key(name, false);
    XAutoRepeatOff(connection_);
}

// Takes key names separated by spaces. For "alt+F4" it holds the modifier and calls itself with
// "F4", so modifiers can also be nested, as in "alt+shift+F4". Any prefix that does not start with
// "alt" means Shift.
void VirtualDisplay::press(const std::string& keys) {
    std::istringstream names(keys);
    for (std::string name; names >> name;) {
        const std::size_t plus = name.find('+');
        if (plus != std::string::npos) {
            const std::string modifier = name.starts_with("alt") ? "Alt_L" : "Shift_L";
            set_key(modifier, true);
            press(name.substr(plus + 1));
            set_key(modifier, false);
        } else {
            set_key(name, true);
            set_key(name, false);
        }
    }
}

void VirtualDisplay::type(std::string_view text) {
    for (const char character : text) {
        // For Latin-1 characters the key symbol equals the character code. The cast keeps codes
        // above 127 from turning negative.
        const KeySym symbol = static_cast<unsigned char>(character);
        const KeyCode code = XKeysymToKeycode(connection_, symbol);
        // Compares with what the key gives on its own: the key for "A" gives "a", so Shift is
        // needed.
        const bool shifted = XkbKeycodeToKeysym(connection_, code, 0, 0) != symbol;
        if (shifted) send_key(XK_Shift_L, true);
        send_key(symbol, true);
        send_key(symbol, false);
        if (shifted) send_key(XK_Shift_L, false);
    }
}

void VirtualDisplay::move_to(Place place) {
    XTestFakeMotionEvent(connection_, 0, place.x, place.y, 0);
    XFlush(connection_);
}

void VirtualDisplay::set_button(MouseButton button, bool down) {
    XTestFakeButtonEvent(connection_, button, down ? True : False, 0);
    XFlush(connection_);
}

void VirtualDisplay::click(Place place, MouseButton button) {
    // Button events take effect where the pointer is, so the move has to come first.
    move_to(place);
    set_button(button, true);
    set_button(button, false);
}

// What a window manager sends for it.
void VirtualDisplay::press_close_button() {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = newest_window();
    message.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as an array of longs, hence data.l.
    message.xclient.format = 32;
    message.xclient.data.l[0] =
        static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
    // With no event mask, the message goes to the client that created the window.
    XSendEvent(connection_, message.xclient.window, False, NoEventMask, &message);
    XFlush(connection_);
}

unsigned long VirtualDisplay::newest_window() {
    // Brings in the events the server has already produced, so that the loop sees all windows
    // mapped up to now.
    XSync(connection_, False);
    while (XPending(connection_) > 0) {
        XEvent event{};
        XNextEvent(connection_, &event);
        // Other changes to windows are reported too, and are dropped. Both members keep their
        // values between calls, so without a new event the last window is returned again.
        if (event.type != MapNotify) continue;
        window_ = event.xmap.window;
        ++windows_opened_;
    }
    return window_;
}

int VirtualDisplay::windows_opened() {
    // Called for its side effect of bringing the count up to date.
    newest_window();
    return windows_opened_;
}

std::string VirtualDisplay::window_title() {
    char* name = nullptr;
    XFetchName(connection_, newest_window(), &name);
    // The name stays null for a window without a title, and a std::string must not be built from a
    // null pointer.
    std::string title = name != nullptr ? name : "";
    XFree(name);
    return title;
}

Frame VirtualDisplay::frame() {
    const Image image = image_of(connection_, {}, Frame::kWidth, Frame::kHeight);
    // At this screen's depth a pixel fills 32 bits, so the rows have no padding and the image can
    // be copied as one run of words.
    const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
    Frame frame{{first, first + Frame::kWidth * Frame::kHeight}};
    for (std::uint32_t& pixel : frame.pixels) pixel &= kColorBits;
    return frame;
}

// Fetches one pixel instead of the whole screen, which keeps repeated polling cheap.
std::uint32_t VirtualDisplay::pixel(Place place) {
    const Image image = image_of(connection_, place, 1, 1);
    return XGetPixel(image.get(), 0, 0) & kColorBits;
}

Place VirtualDisplay::await(const std::string& text, Font font) {
    std::optional<Place> place;
    // Each try assigns to place, so the position found in the successful frame is still there
    // after the wait.
    eventually([&] { return (place = frame().find(text, font)).has_value(); });
    if (!place) throw std::runtime_error("the window never showed: " + text);
    return *place;
}

void VirtualDisplay::await_gone(const std::string& text, Font font) {
    if (eventually([&] { return !frame().find(text, font); })) return;
    throw std::runtime_error("the window kept showing: " + text);
}

}  // namespace test
