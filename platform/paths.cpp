/*
 * Translates DOS names into host paths and works with the current directory. host_path picks a
 * starting point from the drive or leading separator, then walks the name step by step, matching
 * each step against the real directory without regard to case. The other functions that open,
 * enter or list a named directory go through it, so they accept the same names.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/host.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparators = "/\\";

// Converts ASCII letters alone, whatever the locale; other bytes must match exactly.
char upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool has_drive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' && upper(name[0]) >= 'A' && upper(name[0]) <= 'Z';
}

bool begins_with_separator(std::string_view name) { return name.find_first_of(kSeparators) == 0; }

bool is_there(const fs::path& path) {
    struct stat status {};
    // lstat does not follow links, so a link with a missing target still counts as there.
    return lstat(path.c_str(), &status) == 0;
}

std::string drive_root(char letter) {
    if (letter == 'C') return "/";
    return getenv(std::string("TOLVANE_DRIVE_") + letter).value_or("");
}

// Where a name without a leading separator begins on the drive with this root.
fs::path current_directory_on(const fs::path& root) {
    std::error_code ignored;
    const fs::path from_root = fs::relative(getcwd(), root, ignored);
    // A leading ".." means that the current directory lies outside the drive. With root /srv/d,
    // /srv/d/games gives "games" and so ".", but /home gives "../../home" and so the root.
    return from_root.empty() || *from_root.begin() == ".." ? root : ".";
}

std::vector<fs::directory_entry> entries_of(const fs::path& directory, std::error_code& error) {
    std::vector<fs::directory_entry> entries;
    // An error ends the loop, so the entries read so far come back with `error` set.
    for (fs::directory_iterator at(directory, error), end; at != end; at.increment(error)) {
        entries.push_back(*at);
    }
    return entries;
}

// An exact match wins; among the others, always the same one does.
fs::path matching_entry(const fs::path& directory, std::string_view name) {
    fs::path exact = directory / name;
    if (is_there(exact)) return exact;

    std::error_code ignored;
    std::vector<fs::path> matches;
    for (const auto& entry : entries_of(directory / ".", ignored)) {
        const fs::path found = entry.path().filename();
        if (upper_case(found.native()) == upper_case(name)) matches.push_back(directory / found);
    }
    // Directory order is not fixed, so the smallest path is taken: for "notes", "NOTES" comes
    // before "Notes". With no match the name keeps its given spelling, which a new file then gets.
    return matches.empty() ? exact : std::ranges::min(matches);
}

}  // namespace

std::string upper_case(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

std::string host_path(std::string_view name) {
    fs::path path;
    if (has_drive(name)) {
        const fs::path root = drive_root(upper(name[0]));
        // An unknown drive gives an empty path.
        if (root.empty()) return "";
        name.remove_prefix(2);
        path = begins_with_separator(name) ? root : current_directory_on(root);
    } else if (is_there(name)) {
        // An existing host name is taken literally, before any backslash in it can be read as a
        // separator.
        return std::string(name);
    } else if (begins_with_separator(name)) {
        path = "/";
    }
    while (!name.empty()) {
        const std::string_view step = name.substr(0, name.find_first_of(kSeparators));
        // Doubled or trailing separators produce empty steps, which are skipped.
        if (!step.empty()) path = matching_entry(path, step);
        // The last step has no separator after it, and removing more than is left would be
        // undefined.
        name.remove_prefix(std::min(step.size() + 1, name.size()));
    }
    return path;
}

bool is_full_path(std::string_view name) {
    // "C:\GAMES" is full, but "C:GAMES" depends on the current directory.
    return begins_with_separator(has_drive(name) ? name.substr(2) : name);
}

std::string_view directory_of(std::string_view name) {
    const std::size_t last = name.find_last_of(kSeparators);
    // The separator stays, so a file name can be appended directly. The result points into the
    // caller's text and must not outlive it.
    return last == std::string_view::npos ? "" : name.substr(0, last + 1);
}

std::string drives() {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!drive_root(letter).empty()) letters += letter;
    }
    return letters;
}

std::string getcwd() {
    std::error_code ignored;
    return fs::current_path(ignored);
}

std::error_code chdir(std::string_view name) {
    std::error_code error;
    fs::current_path(host_path(name), error);
    return error;
}

// The handle refers to the directory itself, so enter() still finds it after a rename; O_PATH
// needs no permission to read it.
NotedDirectory::NotedDirectory() : handle_(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

bool NotedDirectory::enter() const { return fchdir(handle_.number()) == 0; }

std::optional<std::vector<DirectoryEntry>> list_directory(std::string_view name) {
    std::error_code error;
    const auto entries = entries_of(host_path(name), error);
    if (error) return std::nullopt;

    std::vector<DirectoryEntry> listing;
    listing.reserve(entries.size());
    for (const auto& entry : entries) {
        // An entry whose type cannot be found out is listed as no directory, and the listing goes
        // on.
        listing.push_back({entry.path().filename(), entry.is_directory(error)});
    }
    return listing;
}

}  // namespace dos
