// The editor's password record: a salted key, or a text under the byte constant.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::size_t kPasswordRecordSize = 64;

// The record that says that no password is set.
std::string No_password_record();

// With a new salt every time. Gives nothing if the system has no random bytes to give.
std::optional<std::string> Password_record(std::string_view password);

// Both take a record as it was read, however short. A damaged one never opens the editor.
bool Says_no_password(std::string_view record);
bool Password_matches(std::string_view record, std::string_view typed);

}  // namespace common
