/*
 * Keeps the text as split lines, draws them through scrolling_object, and leaves keys and the
 * wheel to Allegro's d_textbox_proc, which works on the d1 and d2 that set_text fills. Presses go
 * to the kit's own bar.
 */
#include "kit/textbox.h"

#include <sstream>

namespace kit {
namespace {

constexpr int kSpareHeight = 8;
constexpr int kTextIndent = 2;

}  // namespace

textbox_object::textbox_object() : scrolling_object(kSpareHeight) {}

void textbox_object::set_text(const std::string& text) {
    lines_.clear();
    std::istringstream stream(text);
    // Empty lines are kept, so "a\n\nb" gives three rows, but a final line feed adds none and an
    // empty text leaves no rows.
    for (std::string line; std::getline(stream, line);) lines_.push_back(line);
    entry().d1 = row_count();
    entry().d2 = 0;
}

void textbox_object::draw() {
    scrolling_object::draw();
    if (has_focus()) focus_mark(paper(), colors().fg);
}

void textbox_object::draw_row(int row, Box place) {
    draw_text(lines_.at(row), {place.x + kTextIndent, place.y}, colors().fg);
}

dialog_object::Answer textbox_object::handle(Message message, int detail) {
    if (!has_scroll_bar()) return D_O_K;  // the engine would scroll to before the first line
    switch (message) {
        case MSG_XCHAR:  // so the scrolling keys work wherever the focus is
            return pass_to(d_textbox_proc, MSG_CHAR, detail);
        case MSG_WHEEL:
            return pass_to(d_textbox_proc, message, detail);
        case MSG_CLICK:
            follow_scroll_bar();
            return D_O_K;
        default:
            return D_O_K;
    }
}

}  // namespace kit
