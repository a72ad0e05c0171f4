// The strokes that the kit's objects and the programs' screens are drawn with.
#pragma once

#include <optional>
#include <string_view>

#include "kit/colors.h"
#include "platform/display.h"

namespace kit {

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // Both corners belong to the box.
    static constexpr Box between(Point first, Point last) {
        return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
    }

    [[nodiscard]] constexpr int right() const { return x + w - 1; }
    [[nodiscard]] constexpr int bottom() const { return y + h - 1; }
    [[nodiscard]] constexpr Box inset(int by) const {
        return {x + by, y + by, w - 2 * by, h - 2 * by};
    }
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
    }
};

inline constexpr Box kWholeScreen{0, 0, dos::kScreenWidth, dos::kScreenHeight};

constexpr Box centred_on_screen(int w, int h) {
    return {(dos::kScreenWidth - w) / 2, (dos::kScreenHeight - h) / 2, w, h};
}

// Makes a font current while it lives.
class FontScope {
public:
    explicit FontScope(FONT* wanted) : before_(font) { font = wanted; }
    ~FontScope() { font = before_; }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    FONT* before_;
};

// Keeps drawing inside a box while it lives.
class ClipScope {
public:
    explicit ClipScope(Box box);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
};

void fill(Box box, int color);
void outline(Box box, int color);
void bevel(Box box, int top_left, int bottom_right);
void focus_mark(Box box, int color);

inline constexpr int kTransparent = -1;

// Texts are drawn in the current font.
int text_width(std::string_view text);
int line_height();
void draw_text(std::string_view text, Point at, int color, int ground = kTransparent,
               BITMAP* target = dos::canvas());

// A label is a text in which '&' marks the shortcut letter, which is underlined.
int label_width(std::string_view label);
void draw_label(std::string_view label, Point at, int color);
std::optional<char> shortcut_letter(std::string_view label);

}  // namespace kit
