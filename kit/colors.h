// The kit's eight colour slots, and the schemes that change some of them.
#pragma once

#include <optional>

namespace kit {

// Red, green and blue from 0 to 255, or one entry of the palette itself.
class Color {
public:
    constexpr Color(int red, int green, int blue) : red_(red), green_(green), blue_(blue) {}

    static constexpr Color palette_entry(int index) {
        Color color(0, 0, 0);
        color.entry_ = index;
        return color;
    }

    // The nearest entry of the palette as it is now.
    [[nodiscard]] int index() const;

private:
    int red_;
    int green_;
    int blue_;
    std::optional<int> entry_;
};

// The kit's near-black. Plain black is another entry, and shows against it.
inline constexpr Color kEntry0 = Color::palette_entry(0);
inline constexpr Color kBlack{0, 0, 0};

// Palette indices.
struct ColorSlots {
    int fg;  // text and outlines
    int separator;
    int bg;  // panels and frames
    int light;
    int dark;
    int select;  // what is pressed or selected
    int face;    // buttons and menus
    int disabled;

    // The ground under text that is typed or scrolled: the lighter of `face` and `bg`.
    [[nodiscard]] int paper() const;
};

inline constexpr ColorSlots kDefaultSlots{0, 235, 236, 237, 238, 239, 240, 241};

// The slots that it does not name stay as they are.
struct color_scheme {
    std::optional<Color> fg{};
    std::optional<Color> bg{};
    std::optional<Color> light{};
    std::optional<Color> dark{};
    std::optional<Color> select{};
    std::optional<Color> face{};

    [[nodiscard]] ColorSlots over(ColorSlots slots) const;

    [[nodiscard]] constexpr color_scheme with_edges(Color edges) const {
        return {fg, bg, edges, edges, select, face};
    }
};

// Makes these the default colours, and loads the kit's greys into their palette entries.
void degui_set_colors(const ColorSlots& slots);

// What an object without a scheme of its own draws in.
const ColorSlots& default_colors();

// Changes the default colours while it lives.
class ColorScope {
public:
    explicit ColorScope(const color_scheme& scheme);
    ~ColorScope();
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;

private:
    ColorSlots before_;
};

}  // namespace kit
