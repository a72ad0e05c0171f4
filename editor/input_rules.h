// Which entries the editor accepts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/opfile.h"

namespace tledit {

inline constexpr std::size_t kShortestPassword = 4;
inline constexpr std::size_t kLongestPassword = 8;

// The number at the start of the text, if it is that of an item.
std::optional<int> Item_number_in(const std::string& text);

bool Is_accepted(std::string_view text, const common::ItemText& as);
bool Is_accepted_password(std::string_view text);

}  // namespace tledit
