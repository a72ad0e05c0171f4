#include "platform/text_screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/screen_painter.h"
#include "platform/terminal.h"

namespace dos {
namespace {

ScreenCells screen;
Cursor cursor;
Attribute pen;
ScreenPainter painter;
int saved_screens = 0;

Cell& cell_at_cursor() { return screen.at(cursor.row).at(cursor.column); }

void line_feed() {
    if (cursor.row + 1 < kScreenRows) {
        ++cursor.row;
        return;
    }
    std::shift_left(screen.begin(), screen.end(), 1);
    screen.back().fill({' ', pen});
}

void put(char character, Attribute attribute) {
    if (character == '\n') {
        line_feed();
    } else if (character == '\r') {
        cursor.column = 0;
    } else {
        cell_at_cursor() = {character, attribute};
        cursor.column = (cursor.column + 1) % kScreenColumns;
        if (cursor.column == 0) line_feed();
    }
}

}  // namespace

void textcolor(TextColor color) { pen.foreground = color; }

void textmode() {
    pen = {};
    cursor = {};
    ScreenClear();
}

void ScreenClear() {
    for (ScreenRow& row : screen) row.fill({' ', pen});
}

void ScreenSetCursor(int row, int column) {
    cursor.row = std::clamp(row, 0, kScreenRows - 1);
    cursor.column = std::clamp(column, 0, kScreenColumns - 1);
}

void _setcursortype(CursorType type) { cursor.type = type; }

void cputs(std::string_view text) {
    for (const char character : text) put(character, pen);
}

void cprintf(const char* format, ...) {
    char* text = nullptr;
    va_list values;
    va_start(values, format);
    const int length = vasprintf(&text, format, values);
    va_end(values);
    if (length < 0) return;
    cputs(text);
    std::free(text);
}

void cputs_in_place(std::string_view text) {
    for (const char character : text) put(character, cell_at_cursor().attribute);
}

void ScreenPutString(std::string_view text, Attribute attribute, int column, int row) {
    for (const char character : text.substr(0, kScreenColumns - column)) {
        screen.at(row).at(column++) = {character, attribute};
    }
}

ScreenCells ScreenRetrieve() { return screen; }

void ScreenUpdate(const ScreenCells& cells) { screen = cells; }

void sound() { terminal::send("\a"); }

void show_screen() {
    const auto size = terminal::size().value_or(terminal::Size{kScreenRows, kScreenColumns});
    terminal::send(painter.changes(screen, cursor, size));
}

void forget_shown_screen() { painter = {}; }

// The user's own screen cannot be read, so the terminal keeps it for us behind its alternate one.
SavedTextScreen::SavedTextScreen(Guests guests) : cells_(screen), cursor_(cursor) {
    if (saved_screens++ > 0) return;
    if (guests == Guests::kExpected) terminal::guard_cursor_against_children();
    terminal::enter_alternate_screen();
    forget_shown_screen();
}

SavedTextScreen::~SavedTextScreen() {
    screen = cells_;
    cursor = cursor_;
    if (--saved_screens > 0) return;
    terminal::restore();
    forget_shown_screen();
}

}  // namespace dos
