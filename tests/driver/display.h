// An X server of the test's own, just as large as the window, with a real keyboard and mouse.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/driver/frame.h"
#include "tests/driver/process.h"

struct _XDisplay;

namespace test {

class VirtualDisplay {
public:
    enum MouseButton { kLeft = 1, kWheelDown = 5 };

    // Sets DISPLAY while it lives.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // X key names between blanks, such as "Tab Down Return alt+f". Every key and click is
    // released in the instant in which it is pressed, as a touchpad would do it.
    void press(const std::string& keys);
    void type(std::string_view text);
    void set_key(const std::string& name, bool down);

    // Only here does a key repeat.
    void hold(const std::string& name, const std::function<void()>& meanwhile);

    void move_to(Place place);
    void set_button(MouseButton button, bool down);
    void click(Place place, MouseButton button = kLeft);
    void press_close_button();

    int windows_opened();
    std::string window_title();

    Frame frame();
    std::uint32_t pixel(Place place);

    // Both throw if it never happens.
    Place await(const std::string& text, Font font);
    void await_gone(const std::string& text, Font font);

private:
    unsigned long newest_window();
    void send_key(unsigned long symbol, bool down);

    std::unique_ptr<Process> server_;
    _XDisplay* connection_ = nullptr;
    unsigned long last_key_ = 0;
    unsigned long window_ = 0;
    int windows_opened_ = 0;
};

}  // namespace test
