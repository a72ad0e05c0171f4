// A directory of the test's own, which is current while it lives, and plain access to files.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace test {

class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Both make the directories that are missing.
void write_file(const std::filesystem::path& path, std::string_view bytes);
void write_script(const std::filesystem::path& path, const std::string& commands = "");

// Empty if there is no such file.
std::string contents_of(const std::filesystem::path& path);

std::set<std::string> names_in(const std::filesystem::path& directory);

// The text, and zeros up to `size`.
std::string padded(std::string_view text, std::size_t size);

// The same bytes for the same seed.
std::string noise(std::size_t size, unsigned seed);

}  // namespace test
