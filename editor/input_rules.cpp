/*
 * Judges typed text by its length and by the range of its bytes, and changes nothing.
 */
#include "editor/input_rules.h"

#include <algorithm>
#include <cstdlib>

namespace tledit {
namespace {

constexpr unsigned char kLowestByte = 31;
constexpr unsigned char kHighestByte = 126;

bool Is_plain_text(std::string_view text, std::size_t shortest, std::size_t longest) {
    // As unsigned char, bytes from 128 up exceed 126 and are refused, even where char is signed.
    const auto allowed = [](unsigned char byte) {
        return byte >= kLowestByte && byte <= kHighestByte;
    };
    return text.size() >= shortest && text.size() <= longest && std::ranges::all_of(text, allowed);
}

}  // namespace

std::optional<int> Item_number_in(const std::string& text) {
    // atoi gives 0 for empty or non-numeric text, which the lower bound refuses; "7x" gives 7.
    const int number = std::atoi(text.c_str());
    if (number < 1 || number > common::kItemCount) return std::nullopt;
    return number;
}

bool Is_accepted(std::string_view text, const common::ItemText& as) {
    return Is_plain_text(text, 1, as.longest);
}

bool Is_accepted_password(std::string_view text) {
    return Is_plain_text(text, kShortestPassword, kLongestPassword);
}

}  // namespace tledit
