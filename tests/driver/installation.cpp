/*
 * Gives a test an installed copy of the programs in a scratch directory, and an environment that
 * keeps them off the user's own home and display. Programs are started in the terminal, while
 * windows are awaited and answered by looking at the display's picture.
 */
#include "tests/driver/installation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace test {

void install_into(const std::string& directory) {
    // The redirection runs in the child, so the test's own output stays where it is.
    Process cmake({CMAKE_PROGRAM, "--install", BUILD_DIRECTORY, "--prefix", directory},
                  [] { dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO); });
    if (cmake.exit_status() != 0) throw std::runtime_error("the installation failed");
}

void write_menu(const std::string& file, const std::vector<Item>& items) {
    common::OpfileBlock block;
    for (int number = 1; const Item& item : items) {
        block.set_text(number, common::kWindowName, item.window_name);
        // The number goes up only here, so that both halves of an item land in the same slot,
        // counted from 1.
        block.set_text(number++, common::kPathData, item.path_data);
    }
    if (common::Opfile_write_block(file, block) != dos::SaveResult::kSaved) {
        throw std::runtime_error("cannot write " + file);
    }
}

Item item_in(const std::string& file, int item) {
    common::OpfileBlock block;
    // An unreadable file gives two empty strings, which differ from kEmptyItem and its markers.
    if (common::Opfile_read_block(file, block) != common::ReadResult::kLoaded) return {};
    return {std::string(block.text(item, common::kWindowName)),
            std::string(block.text(item, common::kPathData))};
}

void turn_confirmation_off() { write_file("TLCFG.CFG", padded("OFF", 200)); }

std::string launch_file(const std::string& command, const std::string& link_id) {
    // The fields have fixed places: 4 + 180 + 20 makes 204 bytes.
    return "slh." + padded(command, 180) + padded(link_id, 20);
}

Installation::Installation() {
    unsetenv("DISPLAY");
    setenv("COMSPEC", "/bin/sh", 1);
    setenv("TERM", "xterm", 1);
    setenv("HOME", system.path().c_str(), 1);
    // A status that no program has, so that no finding of a sanitizer can pass for a report.
    setenv("ASAN_OPTIONS", "exitcode=99:verify_asan_link_order=0", 1);
    setenv("UBSAN_OPTIONS", "exitcode=99", 1);
    install_into(system.path());
}

VirtualDisplay& Installation::display() { return display_ ? *display_ : display_.emplace(); }

Process& Installation::start(Words command) {
    // Process resets the signals before it runs a program, so env has to ignore this one
    // afterwards; that then survives the exec.
    command.insert(command.begin(), {"env", "--ignore-signal=XFSZ"});
    return terminal.start(command);
}

void Installation::await_new_window() {
    if (!eventually([&] { return display().windows_opened() > windows_seen_; })) {
        throw std::runtime_error("no window opened; the terminal shows\n" + terminal.text());
    }
    // Windows that opened together all count as seen: with 1 seen and 3 open, the next wait is for
    // a fourth.
    windows_seen_ = display().windows_opened();
}

void Installation::await_menu(const std::string& label) {
    await_new_window();
    display().await("Active Operational File = " + label, Font::kMenu);
}

void Installation::await_editor() {
    await_new_window();
    display().await("Quit And Exit", Font::kBuiltIn);
}

void Installation::answer(const Words& lines, const std::string& keys) {
    // All lines must be on the screen, in whatever order, before a key is sent.
    for (const std::string& line : lines) display().await(line, Font::kAlert);
    display().press(keys);
}

}  // namespace test
