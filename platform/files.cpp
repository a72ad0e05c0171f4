/*
 * Finds files by DOS name through host_path, then tests, reads, creates, removes or replaces them
 * with system calls. Tests and reads accept regular files alone, and a program is told by its
 * extension before its contents are looked at. Saving goes through a draft in the same directory,
 * which takes the place of the old file by a rename once it is complete.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "platform/posix.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

constexpr std::array kBatchExtensions{".BAT", ".BTM"};
constexpr std::array kProgramExtensions{".EXE", ".COM", ".DLL", ".VXD"};
constexpr std::array kDataExtensions{".TXT", ".DOC", ".CFG", ".CFF", ".INI", ".DAT", ".BAK", ".TMP",
                                     ".BMP", ".GIF", ".JPG", ".PCX", ".ZIP", ".C",   ".H",   ".O"};

constexpr std::string_view kElfMark = "\177ELF";
constexpr std::string_view kScriptMark = "#!";

// Compares the end of the upper-cased name, so the tables must hold capitals: "run.Bat" becomes
// "RUN.BAT" and matches ".BAT".
bool has_extension(std::string_view name, const auto& extensions) {
    const std::string upper = upper_case(name);
    return std::ranges::any_of(extensions, [&](auto ending) { return upper.ends_with(ending); });
}

bool is_regular(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// If something else takes the name between the two calls, O_EXCL makes the open fail instead of
// writing into it.
posix::Descriptor create_afresh(const fs::path& path, mode_t permissions) {
    unlink(path.c_str());
    return posix::Descriptor(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
}

// A link stays a link: it is the file behind it that is replaced.
fs::path file_behind(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : path;
}

bool take_over_permissions(int draft, const struct stat& old) {
    // Only root may give a file away; anyone else keeps the group at least, if they are in it.
    [[maybe_unused]] const bool kept = fchown(draft, old.st_uid, old.st_gid) == 0 ||
                                       fchown(draft, static_cast<uid_t>(-1), old.st_gid) == 0;
    // The mode comes after the owner, because a change of owner can clear the set-user-ID and
    // set-group-ID bits.
    return fchmod(draft, old.st_mode & ALLPERMS) == 0;
}

}  // namespace

bool __file_exists(std::string_view name) { return is_regular(host_path(name)); }

bool _is_executable(std::string_view name) {
    // Data extensions are ruled out before any reading, so a "#!" script called notes.txt does not
    // count as a program.
    if (!__file_exists(name) || has_extension(name, kDataExtensions)) return false;
    if (has_extension(name, kProgramExtensions) || is_batch_file(name)) return true;
    const std::string start = read_file(name, kElfMark.size()).value_or("");
    return start.starts_with(kElfMark) || start.starts_with(kScriptMark);
}

bool is_batch_file(std::string_view name) { return has_extension(name, kBatchExtensions); }

std::optional<std::string> read_file(std::string_view name, std::size_t limit) {
    const std::string path = host_path(name);
    if (!is_regular(path)) return std::nullopt;  // opening a pipe would wait for ever

    std::ifstream file(path, std::ios::binary);
    std::string bytes(limit, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(limit));
    if (!file.is_open() || file.bad()) return std::nullopt;
    // A file shorter than the limit sets the stream's end and fail flags but not bad(), so it gets
    // here and is cut to what was read: 2 bytes for a 2-byte file and a limit of 4.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool create_file(std::string_view name, std::string_view bytes) {
    const posix::Descriptor file = create_afresh(host_path(name), DEFFILEMODE);
    return file.is_open() && posix::write_all(file.number(), bytes);
}

void remove(std::string_view name) { unlink(host_path(name).c_str()); }

SaveResult save_file(std::string_view name, const DraftWriter& write_draft) {
    const fs::path path = file_behind(host_path(name));
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    // A rename needs write permission on the directory, not on the file, so without access() a
    // read-only file would be replaced.
    if (replacing && (!S_ISREG(old.st_mode) || access(path.c_str(), W_OK) != 0)) {
        return SaveResult::kNotOpened;
    }

    // The draft's name is fixed, so that the next save clears away one that a power cut left.
    // The lock keeps two running systems from sharing it.
    const fs::path draft_path = path.parent_path() / ("." + path.filename().native() + ".new");
    // The added "." turns the empty parent of a bare file name into the current directory.
    const posix::Descriptor directory(
        open((path.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    flock(directory.number(), LOCK_EX);

    const posix::BlockedSignals until_done{SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    // While a replacement is being written, only its owner can read it; the old file's mode
    // follows at the end. The writer must fill this very file, since the later calls act on this
    // descriptor.
    const posix::Descriptor draft =
        create_afresh(draft_path, replacing ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    if (!draft.is_open()) return SaveResult::kNotOpened;

    // The first step that fails stops the rest and leaves the old file in place. The data must
    // reach the disk before the rename, or a power cut could leave the name on an incomplete file.
    const bool saved = write_draft(draft_path) &&
                       (!replacing || take_over_permissions(draft.number(), old)) &&
                       fsync(draft.number()) == 0 && rename(draft_path.c_str(), path.c_str()) == 0;
    if (!saved) {
        unlink(draft_path.c_str());
        return SaveResult::kNotWritten;
    }
    // This puts the rename itself on disk.
    fsync(directory.number());
    return SaveResult::kSaved;
}

}  // namespace dos
