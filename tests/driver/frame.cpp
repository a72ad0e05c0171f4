/*
 * Finds a text in a captured picture by drawing it afresh in the wanted font and comparing dots.
 * Its ink has to share one colour in the picture and its paper has to differ from that, so neither
 * colour need be known beforehand.
 */
#include "tests/driver/frame.h"

#include <allegro.h>

#include <algorithm>

#include "editor/datafile.h"
#include "menu/datafile.h"
#include "platform/packed_file.h"

namespace test {
namespace {

// Both data files are loaded at the first call, once Allegro is up, and then kept. A font without
// a test of its own here, kAlert, ends up as nce_22b.
FONT* font_of(Font wanted) {
    dos::require_allegro();
    static const DATAFILE* const menu = load_datafile(BUILD_DIRECTORY "/data/menu.dat");
    static const DATAFILE* const editor = load_datafile(BUILD_DIRECTORY "/data/editor.dat");
    if (wanted == Font::kBuiltIn) return font;
    if (wanted == Font::kStatus) return static_cast<FONT*>(editor[tledit::kStatusFont].dat);
    return static_cast<FONT*>(menu[wanted == Font::kMenu ? tl300::nce_15b : tl300::nce_22b].dat);
}

struct Stencil {
    int width;
    int height;
    std::vector<Place> ink{};
    std::vector<Place> paper{};
};

Stencil stencil_of(const std::string& text, FONT* lettering) {
    Stencil stencil{text_length(lettering, text.c_str()), text_height(lettering)};
    BITMAP* sheet = create_bitmap_ex(8, stencil.width, stencil.height);
    textout_ex(sheet, lettering, text.c_str(), 0, 0, 1, 0);
    for (int y = 0; y < stencil.height; ++y) {
        // Underlines and focus marks may run along the top and the bottom.
        const bool middle = y > 0 && y < stencil.height * 3 / 4;
        for (int x = 0; x < stencil.width; ++x) {
            // The sheet was drawn in colour 1 on 0. At a height of 16, paper comes from rows 1 to
            // 11, but ink from every row.
            if (getpixel(sheet, x, y) != 0) {
                stencil.ink.push_back({x, y});
            } else if (middle) {
                stencil.paper.push_back({x, y});
            }
        }
    }
    destroy_bitmap(sheet);
    return stencil;
}

}  // namespace

std::optional<Place> Frame::find(const std::string& text, Font font) const {
    const Stencil stencil = stencil_of(text, font_of(font));
    for (int y = 0; y + stencil.height <= kHeight; ++y) {
        for (int x = 0; x + stencil.width <= kWidth; ++x) {
            const auto color = [&](Place dot) { return at({x + dot.x, y + dot.y}); };
            const auto inked = [&, ink = color(stencil.ink[0])](Place dot) {
                return color(dot) == ink;
            };
            // In a plain area the first paper dot equals the ink, which rejects the spot cheaply.
            // The text needs at least one dot of each kind.
            if (!inked(stencil.paper[0]) && std::ranges::all_of(stencil.ink, inked) &&
                std::ranges::none_of(stencil.paper, inked)) {
                return Place{x, y};
            }
        }
    }
    return std::nullopt;
}

// Row `bottom` itself is left out: 0 to 20 compares pixels 0 to 12799.
bool Frame::same_as(const Frame& other, int top, int bottom) const {
    return std::equal(pixels.begin() + top * kWidth, pixels.begin() + bottom * kWidth,
                      other.pixels.begin() + top * kWidth);
}

}  // namespace test
