/*
 * Reads and writes zero-terminated texts in fixed fields, and shifts whole records by the byte
 * constant.
 */
#include "common/stored_text.h"

namespace common {
namespace {

constexpr int kByteConstant = 17;

std::string Shifted(std::string_view bytes, int amount) {
    std::string result(bytes);
    for (char& byte : result) {
        // 'A' (65) is stored as 48. The cast wraps within a byte, so adding 17 again undoes the
        // shift.
        if (byte != 0) byte = static_cast<char>(byte + amount);
    }
    return result;
}

}  // namespace

std::optional<std::string_view> Text_in(std::string_view record, TextField field) {
    // substr throws when the offset lies beyond the end, so such a field is answered here.
    if (field.offset >= record.size()) return std::nullopt;
    const std::string_view bytes = record.substr(field.offset, field.size);
    const std::size_t terminator = bytes.find('\0');
    if (terminator == std::string_view::npos) return std::nullopt;
    return bytes.substr(0, terminator);
}

void Put_text(std::string& record, TextField field, std::string_view text) {
    // The field needs at least one byte, or size - 1 would wrap around.
    const std::string terminated = std::string(text.substr(0, field.size - 1)) + '\0';
    record.replace(field.offset, terminated.size(), terminated);
}

std::string Opfile_encode(std::string_view plain) { return Shifted(plain, -kByteConstant); }

std::string Opfile_decode(std::string_view stored) { return Shifted(stored, kByteConstant); }

}  // namespace common
