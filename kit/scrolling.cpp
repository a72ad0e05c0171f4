/*
 * Draws the visible rows and a proportional scroll bar, and lets the mouse page or drag it. The
 * entry's d2, the first row shown, is the one shared position: rows and slider are placed from it,
 * and a press on the bar changes it and redraws until the button is released.
 */
#include "kit/scrolling.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kFrame = 2;
constexpr int kBarWidth = 11;
constexpr int kShortestSlider = 13;

}  // namespace

Box scrolling_object::paper() const {
    Box inside = box().inset(kFrame);
    if (has_scroll_bar()) inside.w -= kBarWidth + 1;
    return inside;
}

Box scrolling_object::place_of(int row) const {
    const int top = box().y + spare_height_ / 2 + (row - entry().d2) * line_height();
    return {paper().x, top, paper().w, line_height()};
}

void scrolling_object::draw() {
    fill(box(), colors().bg);
    outline(box(), colors().fg);
    fill(paper(), colors().paper());
    if (has_scroll_bar()) draw_scroll_bar();

    const ClipScope clip(paper());
    const int end = std::min(row_count(), entry().d2 + rows_shown());
    for (int row = entry().d2; row < end; ++row) draw_row(row, place_of(row));
}

Box scrolling_object::trough() const {
    return {paper().right() + 2, paper().y, kBarWidth, paper().h};
}

Box scrolling_object::slider() const {
    Box slider = trough();
    // With 10 of 40 rows in a trough of 100, the slider is 25 high, and at first row 15 it starts
    // 75 * 15 / 30 = 37 down. The divisions need rows that overflow the box, so callers check
    // has_scroll_bar() first.
    slider.h = std::max(trough().h * rows_shown() / row_count(), kShortestSlider);
    slider.y += (trough().h - slider.h) * entry().d2 / rows_hidden();
    return slider;
}

void scrolling_object::draw_scroll_bar() {
    const Box grip = slider();
    fill({trough().x - 1, trough().y, 1, trough().h}, colors().fg);
    fill(grip, colors().face);
    bevel(grip, colors().light, colors().dark);
    for (const int offset : {-2, 0, 2}) {
        fill({grip.x + 3, grip.y + grip.h / 2 + offset, grip.w - 6, 1}, colors().dark);
    }
}

bool scrolling_object::follow_scroll_bar() {
    if (!has_scroll_bar() || !trough().contains(pointer())) return false;

    int& first_row = entry().d2;
    const int first_row_at_press = first_row;
    const int pressed_y = pointer().y;
    const bool dragging = slider().contains(pointer());
    while (mouse().buttons != 0) {
        if (dragging) {
            const int travel = trough().h - slider().h;
            // Measured from the press, so rounding does not add up: with a travel of 75 and 30
            // hidden rows, 25 pixels down is 10 rows.
            first_row = first_row_at_press + (pointer().y - pressed_y) * rows_hidden() / travel;
        } else if (pointer().y < slider().y) {
            first_row -= rows_shown();
        } else if (pointer().y > slider().bottom()) {
            first_row += rows_shown();
        }
        first_row = std::clamp(first_row, 0, rows_hidden());
        draw();
        advance_input(Wake::kNowAndThen);
    }
    return true;
}

}  // namespace kit
