// How every program takes in its argument: written to pels.tmp, and its first word read back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The word is empty if the argument holds none. Gives nothing if pels.tmp failed.
std::optional<std::string> Echo_argument(std::string_view argument);

inline bool Has_length_up_to(std::size_t longest, std::string_view argument) {
    return !argument.empty() && argument.size() <= longest;
}

// The echoed word of a command line that is exactly one possible link identifier.
// Gives nothing for any other command line, or if pels.tmp failed.
std::optional<std::string> Echo_link_argument(int argc, const char* const* argv);

}  // namespace common
