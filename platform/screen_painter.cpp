#include "platform/screen_painter.h"

#include <algorithm>
#include <utility>

namespace dos {
namespace {

// Code page 437 has a picture for every byte, so no text can smuggle a control code through.
constexpr std::u16string_view kGlyphsBelowBlank = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view kGlyphsFromDelete =
    u"⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr unsigned char kDelete = 0x7F;

char16_t glyph_of(unsigned char byte) {
    if (byte < kGlyphsBelowBlank.size()) return kGlyphsBelowBlank[byte];
    return byte < kDelete ? byte : kGlyphsFromDelete.at(byte - kDelete);
}

std::string utf8(char16_t glyph) {
    const auto lead = [=](int mark, int shift) { return static_cast<char>(mark | glyph >> shift); };
    const auto trail = [=](int shift) { return static_cast<char>(0x80 | (glyph >> shift & 0x3F)); };
    if (glyph < 0x80) return {lead(0, 0)};
    if (glyph < 0x800) return {lead(0xC0, 6), trail(0)};
    return {lead(0xE0, 12), trail(6), trail(0)};
}

// The PC numbers its colours blue, green, red; terminals number them red, green, blue.
std::string color_code(TextColor color, int dim_base, int bright_base) {
    constexpr std::array kTerminalOrder{0, 4, 2, 6, 1, 5, 3, 7};
    const bool bright = color >= kTerminalOrder.size();
    const int hue = kTerminalOrder.at(color % kTerminalOrder.size());
    return std::to_string((bright ? bright_base : dim_base) + hue);
}

std::string pen_sequence(Attribute attribute) {
    return "\x1b[" + color_code(attribute.foreground, 30, 90) + ";" +
           color_code(attribute.background, 40, 100) + "m";
}

}  // namespace

std::string ScreenPainter::changes(const ScreenCells& wanted, Cursor cursor, terminal::Size size) {
    const bool afresh = size != size_;
    if (afresh) {
        *this = {};
        size_ = size;
        output_ = "\x1b[0m\x1b[H\x1b[J";
    }
    const int rows = std::min(size.rows, kScreenRows);
    const int columns = std::min(size.columns, kScreenColumns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Cell cell = wanted[row][column];
            if (!afresh && cell == shown_[row][column]) continue;
            // Every row begins with a move, so the terminal never gets to wrap or scroll.
            move_to(row, column);
            write(cell);
        }
    }
    shown_ = wanted;
    move_to(std::min(cursor.row, rows - 1), std::min(cursor.column, columns - 1));
    set_cursor_type(cursor.type);
    return std::exchange(output_, {});
}

void ScreenPainter::move_to(int row, int column) {
    if (row == row_ && column == column_) return;
    output_ += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
    row_ = row;
    column_ = column;
}

void ScreenPainter::write(Cell cell) {
    if (pen_ != cell.attribute) output_ += pen_sequence(cell.attribute);
    pen_ = cell.attribute;
    output_ += utf8(glyph_of(cell.character));
    ++column_;
}

void ScreenPainter::set_cursor_type(CursorType type) {
    if (cursor_type_ != type) output_ += type == CursorType::kHidden ? "\x1b[?25l" : "\x1b[?25h";
    cursor_type_ = type;
}

}  // namespace dos
