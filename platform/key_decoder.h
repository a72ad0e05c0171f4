// Tells which key a terminal means by the bytes that it sends.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dos {

// A key is its character, or 256 plus a scan code if it has none.
inline constexpr int kEscape = 27;
inline constexpr int kExtendedKey = 0x100;  // itself any such key that no program asks for
inline constexpr int kF5 = kExtendedKey + 0x3F;

struct DecodedKey {
    int key = 0;
    std::size_t length = 0;  // how many of the bytes were this key's
    bool operator==(const DecodedKey&) const = default;
};

// The first key in `bytes`, or nothing if they may be only the beginning of one.
std::optional<DecodedKey> decode_key(std::string_view bytes);

// The key that such a beginning stands for when nothing more arrives.
DecodedKey decode_unfinished_key(std::string_view bytes);

}  // namespace dos
