/*
 * Splits a command into program and arguments by trying ever shorter beginnings, then one cut
 * behind the first dot.
 */
#include "common/find_program.h"

#include <algorithm>

#include "platform/files.h"

namespace common {
namespace {

constexpr std::size_t kExtensionLength = 4;  // with its '.'

std::optional<ProgramCall> Split_at(std::size_t end, std::string_view command) {
    const std::string_view program = command.substr(0, end);
    if (!dos::_is_executable(program)) return std::nullopt;
    // If only blanks or nothing follow, the search gives npos; min turns that into the size, so
    // the arguments become empty.
    const std::size_t arguments = std::min(command.find_first_not_of(' ', end), command.size());
    return ProgramCall{std::string(program), std::string(command.substr(arguments))};
}

}  // namespace

std::optional<ProgramCall> Find_program(std::string_view command) {
    for (std::size_t end = command.size(); end > 0; --end) {
        if (end < command.size() && command[end] != ' ') continue;
        if (auto call = Split_at(end, command)) return call;
    }
    const std::size_t dot = command.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // In C:\DOS\EDIT.COM/B the dot is at 11, so the program ends before 15 and "/B" is left.
    return Split_at(dot + kExtensionLength, command);
}

}  // namespace common
