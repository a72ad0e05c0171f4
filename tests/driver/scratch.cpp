/*
 * Makes a temporary directory, moves the test into it and removes it at the end, so relative names
 * in the file helpers land there. The helpers write, read and list files and build byte strings
 * for their contents.
 */
#include "tests/driver/scratch.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

// Resolved first, so that the path equals what a program gets when it asks for its current
// directory. mkdtemp then fills in the X's in place.
Scratch::Scratch() : path_(fs::canonical(fs::temp_directory_path()) / "tolvane-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("no scratch directory");
    fs::current_path(path_);
}

Scratch::~Scratch() {
    // Errors are swallowed, since a destructor must not throw.
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, std::string_view bytes) {
    // A bare name such as "TLCFG.CFG" has no parent to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void write_script(const fs::path& path, const std::string& commands) {
    write_file(path, "#!/bin/sh\n" + commands + "\n");
    fs::permissions(path, fs::perms::owner_all);
}

std::string contents_of(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::set<std::string> names_in(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename());
    return names;
}

std::string padded(std::string_view text, std::size_t size) {
    // `text` must not be longer than `size`. "OFF" padded to 200 gains 197 zeros.
    return std::string(text).append(size - text.size(), '\0');
}

std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // Only the low eight bits of each number are kept.
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

}  // namespace test
