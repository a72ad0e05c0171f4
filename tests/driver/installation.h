// A freshly installed system directory, which is current, with a terminal and a display to run on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/opfile.h"
#include "tests/driver/display.h"
#include "tests/driver/scratch.h"
#include "tests/driver/terminal.h"

namespace test {

struct Item {
    std::string window_name;
    std::string path_data;
    bool operator==(const Item&) const = default;
};

inline const Item kEmptyItem{std::string(36, '#') + "L", std::string(36, '#') + "P"};

void install_into(const std::string& directory);

void write_menu(const std::string& file, const std::vector<Item>& items);
Item item_in(const std::string& file, int item);
void turn_confirmation_off();

// The bytes of TL300LCH.CFG.
std::string launch_file(const std::string& command, const std::string& link_id = "TLM155MAIN");

class Installation {
public:
    Installation();

    // Started on first use. Without it, programs find no display at all.
    VirtualDisplay& display();
    void lose_display() { display_.reset(); }

    // Through `env`, whose options and settings may come first. A write beyond a file size limit
    // then fails, as on a full disk, and does not kill.
    Process& start(Words command);

    // Waits for a window that has not been waited for yet to be painted.
    void await_menu(const std::string& label = "Main");
    void await_editor();

    // Waits for these lines of an alert, and answers it.
    void answer(const Words& lines, const std::string& keys = "Return");

    Scratch system;
    Terminal terminal;

private:
    void await_new_window();

    std::optional<VirtualDisplay> display_;
    int windows_seen_ = 0;
};

}  // namespace test
