#include "kit/scrolling.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kFrame = 2;
constexpr int kBarWidth = 11;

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

void scrolling_object::draw_scroll_bar() {
    const Box trough{paper().right() + 2, paper().y, kBarWidth, paper().h};
    const auto scaled = [&](int rows) { return (trough.h * rows + row_count() / 2) / row_count(); };

    fill({trough.x - 1, trough.y, 1, trough.h}, colors().fg);

    Box slider{trough.x, 0, trough.w, std::max(scaled(rows_shown()), kBarWidth / 2)};
    slider.y = trough.y + std::min(scaled(entry().d2), trough.h - slider.h);
    fill(slider, colors().face);
    bevel(slider, colors().light, colors().dark);
    for (const int offset : {-2, 0, 2}) {
        fill({slider.x + 3, slider.y + slider.h / 2 + offset, slider.w - 6, 1}, colors().dark);
    }
}

}  // namespace kit
