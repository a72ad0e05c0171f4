// The PC's 80x25 colour text screen. Rows and columns count from 0.
// What is written here reaches the terminal at the next key wait, command or show_screen().
#pragma once

#include <array>
#include <string_view>

namespace dos {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

enum TextColor : unsigned char {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kLightGrey = 7,
    kYellow = 14,
    kWhite = 15,
};

struct Attribute {
    TextColor foreground = kLightGrey;
    TextColor background = kBlack;
    bool operator==(const Attribute&) const = default;
};

struct Cell {
    char character = ' ';  // in code page 437
    Attribute attribute;
    bool operator==(const Cell&) const = default;
};

using ScreenRow = std::array<Cell, kScreenColumns>;
using ScreenCells = std::array<ScreenRow, kScreenRows>;

enum class CursorType { kHidden, kNormal };

struct Cursor {
    int row = 0;
    int column = 0;
    CursorType type = CursorType::kNormal;
};

// The colour of later console output.
void textcolor(TextColor color);

// A fresh screen: blank, light grey on black, the cursor shown at the top left.
void textmode();
void ScreenClear();
void ScreenSetCursor(int row, int column);
void _setcursortype(CursorType type);

// Console output. "\n" moves down and keeps the column, "\r" returns to column 0.
void cputs(std::string_view text);
[[gnu::format(printf, 1, 2)]] void cprintf(const char* format, ...);

// Console output that takes the colours which are already on the screen.
void cputs_in_place(std::string_view text);

// Writes straight into the screen, and moves neither the cursor nor the other rows.
void ScreenPutString(std::string_view text, Attribute attribute, int column, int row);

ScreenCells ScreenRetrieve();
void ScreenUpdate(const ScreenCells& cells);

// The PC speaker's tone, which here is the terminal's bell.
void sound();

void show_screen();

// Says that another program has drawn on the terminal, so that all is sent again.
void forget_shown_screen();

// Keeps what the screen shows and where its cursor stands, and puts both back when it ends.
class SavedTextScreen {
public:
    enum class Guests { kNone, kExpected };  // whether other programs will run meanwhile

    explicit SavedTextScreen(Guests guests = Guests::kNone);
    ~SavedTextScreen();
    SavedTextScreen(const SavedTextScreen&) = delete;
    SavedTextScreen& operator=(const SavedTextScreen&) = delete;

private:
    ScreenCells cells_;
    Cursor cursor_;
};

}  // namespace dos
