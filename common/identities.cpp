/*
 * Finds a menu in kOpfiles by one column, the first match winning. The pointer leads into that
 * constant table, so it stays valid throughout and must not be freed.
 */
#include "common/identities.h"

#include <algorithm>

namespace common {
namespace {

const OpfileIdentity* Row_with(auto OpfileIdentity::*column, const auto& value) {
    const auto* row = std::ranges::find(kOpfiles, value, column);
    return row == kOpfiles.end() ? nullptr : row;
}

}  // namespace

const OpfileIdentity* Opfile_by_link_id(std::string_view link_id) {
    return Row_with(&OpfileIdentity::link_id, link_id);
}

const OpfileIdentity* Opfile_by_letter(char letter) {
    return Row_with(&OpfileIdentity::letter, letter);
}

}  // namespace common
