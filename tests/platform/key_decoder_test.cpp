/*
 * Feeds raw terminal bytes to the key decoder and checks the key and the number of bytes it used
 * up. Input that could still grow gives no key until decode_unfinished_key settles it.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(KeyDecoder, EscapeIsToldFromTheSequencesThatBeginWithIt) {
    // A second escape byte is left for the next call: two in a row use up 1, and one that breaks
    // off "\x1b[1" uses up 3.
    const std::vector<std::pair<std::string, std::optional<DecodedKey>>> cases{
        {"ab", {{'a', 1}}},
        {"\xE9", {{0xE9, 1}}},
        {"\x1b[15~", {{kF5, 5}}},
        {"\x1b[[E", {{kF5, 4}}},
        {"\x1b[15;2~", {{kExtendedKey, 7}}},
        {"\x1b[Ax", {{kExtendedKey, 3}}},
        {"\x1bOP", {{kExtendedKey, 3}}},
        {"\x1bx", {{kExtendedKey, 2}}},
        {"\x1b\x1b", {{kEscape, 1}}},
        {"\x1b\r", {{kEscape, 1}}},
        {"\x1b[1\x1b", {{kExtendedKey, 3}}},
        {"\x1b", std::nullopt},
        {"\x1b[15", std::nullopt},
    };
    for (const auto& [bytes, key] : cases) {
        EXPECT_EQ(decode_key(bytes), key) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(decode_unfinished_key("\x1b").key, kEscape);
    EXPECT_EQ(decode_unfinished_key("\x1b[1").key, kExtendedKey);
}

}  // namespace
}  // namespace dos
