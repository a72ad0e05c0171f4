// Texts as the records store them: in fields of fixed size, and under the byte constant.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Where a record keeps a zero-terminated text.
struct TextField {
    std::size_t offset;
    std::size_t size;
};

// Gives nothing if no terminator lies within both the field and the record.
std::optional<std::string_view> Text_in(std::string_view record, TextField field);

// Writes as much of the text as fits, and a terminator. The rest of the field is left alone.
void Put_text(std::string& record, TextField field, std::string_view text);

// Every byte but zero is stored less the byte constant, so terminators stay terminators.
std::string Opfile_encode(std::string_view plain);
std::string Opfile_decode(std::string_view stored);

}  // namespace common
