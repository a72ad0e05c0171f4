// A pseudo-terminal with a terminal emulator behind it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "tests/driver/process.h"

struct VTerm;

namespace test {

class Terminal {
public:
    explicit Terminal(int rows = 25, int columns = 80);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Makes it the controlling terminal of a new program, which replaces the one before.
    Process& start(const Words& command);

    void type(std::string_view keys) const;
    void hang_up();

    // As if an earlier program had written it.
    void print(std::string_view text);

    // The rows in UTF-8, without blanks at their ends or empty rows at the bottom.
    std::string text();

    // The PC attribute of each cell of a row, as one hexadecimal digit for the foreground and
    // one for the background; '-' for the terminal's default colour.
    std::pair<std::string, std::string> colors(int row);

    std::pair<int, int> cursor();
    bool cursor_visible();
    [[nodiscard]] bool in_normal_mode() const;

    // All that has been sent to it since the last call.
    std::string take_output();

    // Throws if the screen never shows it.
    void await(std::string_view wanted);

private:
    std::unique_lock<std::mutex> caught_up();

    int master_ = -1;
    int slave_ = -1;
    VTerm* emulator_;
    bool cursor_visible_ = true;
    std::string output_;
    std::mutex lock_;
    std::jthread reader_;
    std::unique_ptr<Process> program_;
};

}  // namespace test
