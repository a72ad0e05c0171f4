// Testing, reading and saving files. Names are DOS names, as paths.h describes them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// True only for regular files.
bool __file_exists(std::string_view name);

// Whether the file exists and is a program: by its extension, or else by its first bytes.
bool _is_executable(std::string_view name);

bool is_batch_file(std::string_view name);

// At most `limit` bytes from the start of the file; nothing if it cannot be opened or read.
std::optional<std::string> read_file(std::string_view name, std::size_t limit);

// Makes a new file. Whatever had the name is removed first, so a link is never written through.
bool create_file(std::string_view name, std::string_view bytes);

void remove(std::string_view name);

enum class SaveResult { kSaved, kNotOpened, kNotWritten };

// Fills the file at the given host path, and says whether all of it can be read back.
using DraftWriter = std::function<bool(const std::string& path)>;

// Replaces a file whole or not at all: a draft is written beside it, synced and renamed.
SaveResult save_file(std::string_view name, const DraftWriter& write_draft);

}  // namespace dos
