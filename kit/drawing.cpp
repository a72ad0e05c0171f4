/*
 * Draws boxes, edges and labels on the canvas through Allegro. Text is measured and drawn in
 * Allegro's current font, so a width holds only while that font stays in force. Labels are
 * measured and drawn without their shortcut mark, which shows up as an underline instead.
 */
#include "kit/drawing.h"

#include <string>

namespace kit {
namespace {

using dos::canvas;

constexpr char kShortcutMark = '&';

std::string without_mark(std::string_view label) {
    std::string text(label);
    std::erase(text, kShortcutMark);
    return text;
}

void clip_to(Box box) { set_clip_rect(canvas(), box.x, box.y, box.right(), box.bottom()); }

}  // namespace

ClipScope::ClipScope(Box box) { clip_to(box); }

// Opens the whole screen again, not the area before, so an inner scope also ends the clipping of
// an outer one.
ClipScope::~ClipScope() { clip_to(kWholeScreen); }

void fill(Box box, int color) {
    rectfill(canvas(), box.x, box.y, box.right(), box.bottom(), color);
}

void outline(Box box, int color) { bevel(box, color, color); }

void bevel(Box box, int top_left, int bottom_right) {
    hline(canvas(), box.x, box.y, box.right(), top_left);
    vline(canvas(), box.x, box.y, box.bottom(), top_left);
    // Drawn after the top and left edges, so the lower colour takes the two corners that they
    // share.
    hline(canvas(), box.x, box.bottom(), box.right(), bottom_right);
    vline(canvas(), box.right(), box.y, box.bottom(), bottom_right);
}

void focus_mark(Box box, int color) {
    const auto dot = [=](int x, int y) {
        // Taking the parity from the screen position keeps the dots alternating around the
        // corners, and a corner visited twice gets the same result.
        if ((x + y) % 2 == 0) putpixel(canvas(), x, y, color);
    };
    for (int x = box.x; x <= box.right(); ++x) {
        dot(x, box.y);
        dot(x, box.bottom());
    }
    for (int y = box.y; y <= box.bottom(); ++y) {
        dot(box.x, y);
        dot(box.right(), y);
    }
}

// Allegro needs text that ends in a null character, which a view does not promise, hence the copy.
int text_width(std::string_view text) { return text_length(font, std::string(text).c_str()); }

int line_height() { return text_height(font); }

void draw_text(std::string_view text, Point at, int color, int ground, BITMAP* target) {
    textout_ex(target, font, std::string(text).c_str(), at.x, at.y, color, ground);
}

int label_width(std::string_view label) { return text_width(without_mark(label)); }

void draw_label(std::string_view label, Point at, int color) {
    draw_text(without_mark(label), at, color);

    const std::size_t mark = label.find(kShortcutMark);
    if (mark == std::string_view::npos) return;
    // The built-in font leaves no room below its letters; the others leave about a seventh.
    const int below_letters = line_height() - (font == dos::builtin_font() ? 0 : line_height() / 7);
    // The width of what stands before the mark is the offset of the marked letter: in "  &Go" that
    // is two spaces.
    const int left = at.x + text_width(label.substr(0, mark));
    // One pixel narrower than the letter, so that the line does not touch the next one.
    fill({left, at.y + below_letters, text_width(label.substr(mark + 1, 1)) - 1, 1}, color);
}

std::optional<char> shortcut_letter(std::string_view label) {
    const std::size_t mark = label.find(kShortcutMark);
    if (mark == std::string_view::npos) return std::nullopt;
    // A character must follow the mark, or at() throws.
    return static_cast<char>(utolower(label.at(mark + 1)));
}

}  // namespace kit
