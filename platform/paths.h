// DOS names on the host's file system: drives, either slash, and no regard to case.
//
// Drive C: is the host's root. Another letter exists while the environment variable
// TOLVANE_DRIVE_<letter> names its root. Host paths work as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/posix.h"

namespace dos {

std::string upper_case(std::string_view text);

// The host's name for a file, which need not exist yet. Empty if the drive does not exist.
std::string host_path(std::string_view name);

// Whether the name begins at a root, and so means the same in every directory.
bool is_full_path(std::string_view name);

// The directory part of a name, with its last separator; empty if it has none.
std::string_view directory_of(std::string_view name);

// The letters of the drives that exist.
std::string drives();

std::string getcwd();
std::error_code chdir(std::string_view name);

// The directory that was current when this was made, however long its path and wherever
// the program goes afterwards.
class NotedDirectory {
public:
    NotedDirectory();

    // Makes it current again.
    bool enter() const;  // NOLINT(modernize-use-nodiscard): on the way out, nobody can care

private:
    posix::Descriptor handle_;
};

struct DirectoryEntry {
    std::string name;
    bool is_directory = false;
};

// In no particular order. Gives nothing if the name is not a directory that can be read.
std::optional<std::vector<DirectoryEntry>> list_directory(std::string_view name);

}  // namespace dos
