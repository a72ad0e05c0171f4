// The fixture of every test that runs one of the real programs.
#pragma once

#include <gmock/gmock.h>

#include "tests/driver/installation.h"

namespace test {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

inline constexpr const char* kEscape = "\x1b";
inline constexpr const char* kF5 = "\x1b[15~";
inline const std::string kExitMarker = "*TOLVANE-SYSTEM-CLOSE*";

class SystemTest : public testing::Test, public Installation {
protected:
    // Runs a program that shows this text screen until Escape, and gives its exit status.
    int status_after_report(const Words& command, const std::string& screen) {
        terminal.print("\x1b[H\x1b[J");
        Process& program = start(command);
        terminal.await(screen);
        EXPECT_EQ(terminal.text(), screen);
        terminal.type(kEscape);
        const int status = program.exit_status();
        EXPECT_TRUE(terminal.in_normal_mode());
        return status;
    }

    // Leaves text on both sides of the cursor, for a program to put back.
    void fill_users_screen() {
        terminal.print("\x1b[H\x1b[Jabove\r\n\n$ before\r\n\nbelow\x1b[3;6H");
    }

    void expect_users_screen_back() {
        EXPECT_EQ(terminal.text(), "above\n\n$ before\n\nbelow");
        EXPECT_EQ(terminal.cursor(), std::pair(2, 5));
        EXPECT_TRUE(terminal.cursor_visible());
        EXPECT_TRUE(terminal.in_normal_mode());
    }

    // Nothing can be created under this name any more, not even by root.
    static void block_name(const std::string& name) {
        std::filesystem::remove(name);
        write_file(name + "/in the way", "");
    }

    static void cut_off_datafile(const std::string& program) {
        std::filesystem::resize_file(program, std::filesystem::file_size(program) - 8);
    }
};

}  // namespace test
