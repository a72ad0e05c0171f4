// Boxes of line-drawing characters on the text screen.
#pragma once

#include "platform/text_screen.h"

namespace common {

// Characters of code page 437.
struct FrameLines {
    char top_left;
    char top_right;
    char bottom_left;
    char bottom_right;
    char horizontal;
    char vertical;
};

inline constexpr FrameLines kSingleLines{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
inline constexpr FrameLines kDoubleLines{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};

struct TextFrame {
    int top;
    int left;
    int bottom;
    int right;
    FrameLines lines;
    dos::Attribute sides;  // and the corners
    dos::Attribute top_and_bottom;
    dos::Cell inside;
};

void Draw_frame(const TextFrame& frame);

}  // namespace common
