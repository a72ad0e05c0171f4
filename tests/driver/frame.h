// A picture of the screen, in which a test can look for a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct Place {
    int x = 0;
    int y = 0;
    bool operator==(const Place&) const = default;
};

enum class Font { kBuiltIn, kMenu, kStatus, kAlert };

struct Frame {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row

    [[nodiscard]] std::uint32_t at(Place place) const {
        return pixels.at(place.y * kWidth + place.x);
    }

    // The top left of the first place where the text stands, pixel for pixel, in any one colour.
    [[nodiscard]] std::optional<Place> find(const std::string& text, Font font) const;

    // Whether the two agree in the rows from `top` up to `bottom`.
    [[nodiscard]] bool same_as(const Frame& other, int top, int bottom) const;
};

}  // namespace test
