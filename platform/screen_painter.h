// Turns the wanted text screen into the bytes that a terminal still needs to show it.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal.h"
#include "platform/text_screen.h"

namespace dos {

class ScreenPainter {
public:
    // What differs from the last call, clipped to the terminal; everything if its size is new.
    std::string changes(const ScreenCells& wanted, Cursor cursor, terminal::Size size);

private:
    void move_to(int row, int column);
    void write(Cell cell);
    void set_cursor_type(CursorType type);

    std::string output_;
    ScreenCells shown_;
    terminal::Size size_;
    std::optional<Attribute> pen_;
    std::optional<CursorType> cursor_type_;
    int row_ = -1;
    int column_ = -1;
};

}  // namespace dos
