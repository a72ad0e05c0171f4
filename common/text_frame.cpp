/*
 * Draws a box row by row, each row as left edge, run and right edge; all four limits belong to the
 * box.
 */
#include "common/text_frame.h"

#include <string>

namespace common {

void Draw_frame(const TextFrame& frame) {
    const auto draw_row = [&](int row, char left, dos::Cell between, char right) {
        // Columns 10 to 15 leave 15 - 10 - 1 = 4 cells between the edges. The right column must
        // lie beyond the left, since the count may not be negative.
        const std::string run(frame.right - frame.left - 1, between.character);
        dos::ScreenPutString({&left, 1}, frame.sides, frame.left, row);
        dos::ScreenPutString(run, between.attribute, frame.left + 1, row);
        dos::ScreenPutString({&right, 1}, frame.sides, frame.right, row);
    };
    const FrameLines& lines = frame.lines;
    const dos::Cell line{lines.horizontal, frame.top_and_bottom};

    draw_row(frame.top, lines.top_left, line, lines.top_right);
    for (int row = frame.top + 1; row < frame.bottom; ++row) {
        draw_row(row, lines.vertical, frame.inside, lines.vertical);
    }
    draw_row(frame.bottom, lines.bottom_left, line, lines.bottom_right);
}

}  // namespace common
