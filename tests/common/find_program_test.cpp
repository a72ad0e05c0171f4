/*
 * Checks how Find_program splits a command line into a program and its arguments, using small
 * scripts in a scratch directory beside the system's own /bin.
 */
#include "common/find_program.h"

#include <gtest/gtest.h>

#include "tests/driver/scratch.h"

namespace test {
namespace {

using common::ProgramCall;

TEST(FindProgram, TakesTheLongestExecutableBeginningElseTheExtension) {
    const Scratch scratch;
    // Both "my" and "my tools/go" exist, so a space may end the program's name or belong to it.
    for (const char* name : {"v1.2/run", "my", "my tools/go", "dos/edit.com", "read.txt"}) {
        write_script(name);
    }
    // "my tools/go on" takes the longer program, while "my toys/go on" falls back to "my" as there
    // is no such longer path. A switch may follow the extension without a space, as in EDIT.COM/B.
    // The program comes back as it was typed, with its capitals and backslashes, and a directory
    // such as /bin does not count as one.
    const std::vector<std::pair<std::string, std::optional<ProgramCall>>> cases{
        {"/bin/ls -l /tmp", {{"/bin/ls", "-l /tmp"}}},
        {"v1.2/run  -x a.b", {{"v1.2/run", "-x a.b"}}},
        {"my tools/go on", {{"my tools/go", "on"}}},
        {"my toys/go on", {{"my", "toys/go on"}}},
        {"DOS\\EDIT.COM README.TXT", {{"DOS\\EDIT.COM", "README.TXT"}}},
        {"DOS\\EDIT.COM/B", {{"DOS\\EDIT.COM", "/B"}}},
        {"read.txt", std::nullopt},
        {"/bin -l", std::nullopt},
        {"missing.e", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [command, call] : cases) {
        EXPECT_EQ(common::Find_program(command), call) << command;
    }
}

}  // namespace
}  // namespace test
