// Which program a command names: one rule for the menu, the editor and the start alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

struct ProgramCall {
    std::string program;
    std::string arguments;
    bool operator==(const ProgramCall&) const = default;
};

// The program is the longest beginning of the command that ends at a blank or at the end and
// is executable. Failing that, it ends three characters behind the first '.', as in
// C:\DOS\EDIT.COM/B. Gives nothing if that is not executable either.
std::optional<ProgramCall> Find_program(std::string_view command);

}  // namespace common
