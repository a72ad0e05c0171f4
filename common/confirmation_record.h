// The file that keeps the menu's confirmation setting from one run to the next.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/stored_text.h"

namespace common {

inline constexpr std::string_view kConfirmationFile = "TLCFG.CFG";
inline constexpr std::size_t kConfirmationRecordSize = 200;
inline constexpr TextField kConfirmationField{0, 4};

constexpr std::string_view Confirmation_text(bool confirming) { return confirming ? "ON " : "OFF"; }

inline std::string Confirmation_record(bool confirming) {
    std::string record(kConfirmationRecordSize, '\0');
    Put_text(record, kConfirmationField, Confirmation_text(confirming));
    return record;
}

// Anything but a clear "OFF" means ON.
inline bool Says_confirming(std::string_view record) {
    return Text_in(record, kConfirmationField) != Confirmation_text(false);
}

}  // namespace common
