/*
 * Makes and checks the 64-byte password record in its two forms. The first byte decides: zero
 * means a salted key, stored raw; anything else means text under the byte constant. A check
 * repeats the derivation with the salt and count found in the record, so records with another
 * count still work.
 */
#include "common/password_record.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <climits>
#include <cstdint>

#include "common/stored_text.h"
#include "platform/host.h"

namespace common {
namespace {

constexpr std::string_view kNoPasswordMarker = "<NOPASS>";
constexpr TextField kTextField{0, kPasswordRecordSize};

// The hashed form: four zeros, the iteration count (low byte first), the salt, the key, zeros.
constexpr std::string_view kHashedMark{"\0\0\0\0", 4};
constexpr std::size_t kCountOffset = 4;
constexpr std::size_t kSaltOffset = 8;
constexpr std::size_t kSaltSize = 16;
// The salt fills bytes 8 to 23 and the key 24 to 55, which leaves the last eight zero.
constexpr std::size_t kKeyOffset = 24;
constexpr std::size_t kKeySize = 32;
constexpr std::uint32_t kIterations = 600'000;

std::string Derived_key(std::string_view password, std::string_view salt, std::uint32_t count) {
    std::string key(kKeySize, '\0');
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                       count, salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()),
                       key.size(), reinterpret_cast<std::uint8_t*>(key.data()));
    return key;
}

bool Equal_in_constant_time(std::string_view one, std::string_view other) {
    // The lengths must agree first, since memeql_sec takes one length for both sides.
    return one.size() == other.size() && memeql_sec(one.data(), other.data(), one.size()) != 0;
}

// Empty for the hashed form, and for a text without a terminator.
std::string Text_of(std::string_view record) {
    // The view points into the decoded temporary, so it is copied before that goes at the end of
    // the statement.
    return std::string(Text_in(Opfile_decode(record), kTextField).value_or(""));
}

bool Key_matches(std::string record, std::string_view typed) {
    // Pads a short record with zeros, so that the offsets below stay within it.
    record.resize(kPasswordRecordSize);
    std::uint32_t count = 0;
    for (std::size_t byte = 0; byte < sizeof count; ++byte) {
        count |= std::uint32_t{static_cast<std::uint8_t>(record[kCountOffset + byte])}
                 << byte * CHAR_BIT;
    }
    // Without the whole mark this is rubbish, whose count could keep us busy for an hour.
    if (count == 0 || !record.starts_with(kHashedMark)) return false;
    // The count comes from the record, not from kIterations, which can thus change without
    // shutting out older records.
    const std::string key = Derived_key(typed, record.substr(kSaltOffset, kSaltSize), count);
    return Equal_in_constant_time(key, record.substr(kKeyOffset, kKeySize));
}

}  // namespace

std::string No_password_record() {
    std::string record(kPasswordRecordSize, '\0');
    Put_text(record, kTextField, kNoPasswordMarker);
    return Opfile_encode(record);
}

std::optional<std::string> Password_record(std::string_view password) {
    const auto salt = dos::random_bytes(kSaltSize);
    if (!salt) return std::nullopt;

    std::string record(kPasswordRecordSize, '\0');
    for (std::size_t byte = 0; byte < sizeof kIterations; ++byte) {
        // 600,000 is 0x927C0, stored as C0 27 09 00. Key_matches puts it together in the same
        // order.
        record[kCountOffset + byte] = static_cast<char>(kIterations >> byte * CHAR_BIT);
    }
    record.replace(kSaltOffset, kSaltSize, *salt);
    record.replace(kKeyOffset, kKeySize, Derived_key(password, *salt, kIterations));
    // Not passed through Opfile_encode, because Key_matches reads the salt and key as they stand.
    return record;
}

bool Says_no_password(std::string_view record) { return Text_of(record) == kNoPasswordMarker; }

bool Password_matches(std::string_view record, std::string_view typed) {
    if (record.starts_with('\0')) return Key_matches(std::string(record), typed);
    const std::string text = Text_of(record);
    // An empty text stands for a damaged record here, so not even an empty entry may match it.
    return !text.empty() && Equal_in_constant_time(text, typed);
}

}  // namespace common
