/*
 * Splits terminal input into keys and keeps no state of its own. The caller holds the bytes, adds
 * one whenever decode_key gives nothing, and turns to decode_unfinished_key when no more come.
 */
#include "platform/key_decoder.h"

namespace dos {
namespace {

constexpr std::string_view kF5Sequence = "\x1b[15~";
constexpr std::string_view kConsoleF5Sequence = "\x1b[[E";
constexpr std::string_view kConsoleFunctionKey = "\x1b[[";

// Without the cast, bytes from 0x80 up would count as control characters where char is signed.
bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' '; }

bool is_parameter(char byte) { return byte >= '0' && byte <= '?'; }

// Escape, '[' or 'O', parameters, and one byte that ends them.
std::optional<DecodedKey> decode_sequence(std::string_view bytes) {
    // The second '[' of a console key must be skipped, or it would pass for the final byte.
    std::size_t last = bytes.starts_with(kConsoleFunctionKey) ? kConsoleFunctionKey.size() : 2;
    while (last < bytes.size() && is_parameter(bytes[last])) ++last;
    if (last >= bytes.size()) return std::nullopt;
    // The control byte is left for the next key: Escape, '[', '1', Return gives length 3.
    if (is_control(bytes[last])) return DecodedKey{kExtendedKey, last};  // broken off

    const std::string_view sequence = bytes.substr(0, last + 1);
    const bool f5 = sequence == kF5Sequence || sequence == kConsoleF5Sequence;
    return DecodedKey{f5 ? kF5 : kExtendedKey, sequence.size()};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    if (bytes[0] != kEscape) return DecodedKey{static_cast<unsigned char>(bytes[0]), 1};
    if (bytes.size() == 1) return std::nullopt;
    if (is_control(bytes[1])) return DecodedKey{kEscape, 1};
    if (bytes[1] == '[' || bytes[1] == 'O') return decode_sequence(bytes);
    return DecodedKey{kExtendedKey, 2};  // Alt and a character
}

DecodedKey decode_unfinished_key(std::string_view bytes) {
    return {bytes.size() == 1 ? kEscape : kExtendedKey, bytes.size()};
}

}  // namespace dos
