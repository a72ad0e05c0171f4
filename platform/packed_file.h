// Small records read and saved whole through Allegro's packed-file layer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace dos {

enum class Packing {
    kPlain,         // the bytes as they are
    kBehindHeader,  // the same, behind the four-byte header of unpacked data
    kCompressed,    // behind the header of packed data; reading takes either header
};

// At most `limit` bytes of the file's data, perhaps none; nothing if the file does not open.
std::optional<std::string> read_packed_file(std::string_view name, Packing packing,
                                            std::size_t limit);

SaveResult save_packed_file(std::string_view name, Packing packing, std::string_view bytes);

// Installs as much of Allegro as files need, unless it is running already.
// Nearly every call into the library crashes before it is installed.
void require_allegro();

}  // namespace dos
