/*
 * Writes to the text screen and compares what a terminal shows after printing the painter's
 * output. The screen is shared by the tests, so each begins with textmode.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include "platform/screen_painter.h"
#include "tests/driver/terminal.h"

namespace test {
namespace {

std::string shown_on(int rows, int columns) {
    Terminal terminal(rows, columns);
    terminal.print(dos::ScreenPainter().changes(dos::ScreenRetrieve(), {}, {rows, columns}));
    return terminal.text();
}

TEST(TextScreen, LineFeedKeepsTheColumnAndTheLastRowScrolls) {
    dos::textmode();
    dos::cputs("gone\n\rab\ncd\r>");
    dos::ScreenSetCursor(24, 78);
    dos::cputs("xyz");
    // The line feed after ab keeps column 2, where cd lands before > is put at column 0. At the
    // bottom, xy fills columns 78 and 79, and z wraps and scrolls gone off the top.
    EXPECT_EQ(shown_on(25, 80),
              "ab\n> cd" + std::string(22, '\n') + std::string(78, ' ') + "xy\nz");
}

TEST(TextScreen, SmallerTerminalClips) {
    dos::textmode();
    for (int row = 0; row < dos::kScreenRows; ++row) {
        dos::ScreenPutString(std::string(80, static_cast<char>('a' + row)), {}, 0, row);
    }
    EXPECT_EQ(shown_on(3, 4), "aaaa\nbbbb\ncccc");
}

TEST(TextScreen, ControlCodesInATextAreShownAndNotObeyed) {
    dos::textmode();
    dos::cputs("\x1b[2J\a\x9b\x7f");
    EXPECT_EQ(shown_on(25, 80), "←[2J•¢⌂");
}

}  // namespace
}  // namespace test
