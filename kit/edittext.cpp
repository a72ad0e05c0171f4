/*
 * Wraps Allegro's stock edit procedure in a framed field that can show asterisks for its text.
 * Messages come in through handle(), and those meant for editing go on by way of pass_to_editor(),
 * which lends the procedure a string, the colours and the text line as its box for one call. The
 * text in buffer_ ends at the first zero character. untouched_ carries the choice between
 * replacing and editing from one message to the next.
 */
#include "kit/edittext.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

constexpr int kMargin = 3;

bool is_printable(int character) { return character >= ' ' && character <= '~'; }

}  // namespace

edittext_object::edittext_object(std::size_t longest, Echo echo)
    : buffer_(longest + 1, '\0'), echo_(echo) {}

void edittext_object::set_text(std::string_view text) {
    // Zeroing the whole buffer first ends the new text properly when it is shorter than the old. A
    // text that is too long is cut to size() - 1 characters, which keeps the last zero.
    std::ranges::fill(buffer_, '\0');
    entry().d2 = static_cast<int>(text.copy(buffer_.data(), buffer_.size() - 1));  // the cursor
    entry().flags |= D_DIRTY;
}

std::string edittext_object::shown_text() const {
    return echo_ == Echo::kAsterisks ? std::string(get_text().size(), '*') : get_text();
}

Box edittext_object::text_line() const {
    return {box().x + kMargin, box().y + (box().h - line_height()) / 2, box().w - 2 * kMargin,
            line_height()};
}

// The stock procedure knows no frame, so for its turn the entry shrinks to the line of text.
dialog_object::Answer edittext_object::pass_to_editor(Message message, int detail,
                                                      std::string& text) {
    DIALOG& field = entry();
    field.dp = text.data();
    field.d1 = static_cast<int>(buffer_.size() - 1);
    field.fg = colors().fg;
    field.bg = colors().paper();
    place(field, text_line());
    const Answer answer = pass_to(d_edit_proc, message, detail);
    place(field, box());
    // The lent string may be a local of the caller, so dp must not keep pointing to it.
    field.dp = buffer_.data();
    return answer;
}

void edittext_object::draw() {
    const Box frame = text_line().inset(-kMargin);  // higher than the box if the font needs it
    fill(frame, colors().paper());
    outline(frame, colors().fg);
    std::string shown = shown_text();
    pass_to_editor(MSG_DRAW, 0, shown);
}

dialog_object::Answer edittext_object::handle(Message message, int detail) {
    switch (message) {
        case MSG_START:
            untouched_ = true;
            return pass_to_editor(message, detail, buffer_);
        case MSG_GOTFOCUS:
            untouched_ = false;
            return D_O_K;
        case MSG_CHAR: {
            const Answer answer = pass_to_editor(message, detail, buffer_);
            if ((answer & D_USED_CHAR) != 0) untouched_ = false;
            return answer;
        }
        case MSG_UCHAR:
            if (!is_printable(detail)) return D_O_K;
            if (std::exchange(untouched_, false)) set_text("");
            return pass_to_editor(message, detail, buffer_);
        case MSG_CLICK: {
            untouched_ = false;
            // The editor finds the cursor's place from the widths of the text it is given, so it
            // must get the asterisks when those are on screen.
            std::string shown = shown_text();
            return pass_to_editor(message, detail, shown);
        }
        case MSG_XCHAR:
            return take_unclaimed(Key{detail});
        default:
            return dialog_object::handle(message, detail);
    }
}

// A dialog opens with nothing focused, and people type straight away all the same.
dialog_object::Answer edittext_object::take_unclaimed(Key typed) {
    if (find_dialog_focus(active_dialog) >= 0) return D_O_K;
    if (typed.scancode() == KEY_ENTER) return handle(MSG_KEY, typed.code) | D_USED_CHAR;
    if (typed.scancode() == KEY_BACKSPACE) return handle(MSG_CHAR, typed.code) | D_WANTFOCUS;
    if (is_printable(typed.character())) return handle(MSG_UCHAR, typed.character()) | D_WANTFOCUS;
    return D_O_K;
}

}  // namespace kit
