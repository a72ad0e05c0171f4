/*
 * Checks how DOS-style names find files on the host, which files count as programs, and what a
 * save does to the file it replaces. The tests work on real files in a scratch directory, where
 * relative names resolve. The save tests compare the result code with what is then on disk, and
 * two of them also list the directory, since a temporary file left behind counts as a failure.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/packed_file.h"
#include "platform/paths.h"
#include "tests/driver/scratch.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using dos::Packing;
using dos::SaveResult;
using Names = std::set<std::string>;

class Files : public testing::Test {
protected:
    Scratch scratch;
};

TEST_F(Files, NamesMatchInAnyCaseWithEitherSlashOnAnyDrive) {
    write_file("Games/Run.exe", "run");
    write_file("twin", "lower");
    write_file("TWIN", "upper");
    // A backslash is an ordinary character in a host file name, so this makes one file and no
    // directory. Lookup has to accept the name as it stands as well as with the backslash read as
    // a separator.
    write_file("back\\slash", "verbatim");
    setenv("TOLVANE_DRIVE_G", (scratch.path() + "/Games").c_str(), 1);
    // Without a directory for Q, the name Q:\twin must find nothing, although twin exists in the
    // current directory.
    unsetenv("TOLVANE_DRIVE_Q");

    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"GAMES\\RUN.EXE", "run"},
        {scratch.path() + "/games/run.exe", "run"},
        {"c:" + scratch.path() + "\\GAMES\\run.exe", "run"},
        {"C:games\\run.exe", "run"},
        {"G:\\RUN.EXE", "run"},
        {"g:run.exe", "run"},
        {"twin", "lower"},
        {"TWIN", "upper"},
        {"back\\slash", "verbatim"},
        {"Q:\\twin", std::nullopt},
        {"Games", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, contents] : cases)
        EXPECT_EQ(dos::read_file(name, 99), contents) << name;
}

TEST_F(Files, ProgramsAreKnownByExtensionOrFirstBytes) {
    for (const char* name : {"a.ExE", "a.bat", "plain", "a.v2"}) write_file(name, "text");
    for (const char* name : {"script", ".hidden", "what?", "a.sh", "script.txt"})
        write_script(name);
    fs::create_directory("folder.exe");
    // Nothing writes to this pipe, so a check that opened it to read its first bytes would block
    // and hang the test.
    mkfifo("pipe", 0600);

    for (const char* name : {"a.exe", "A.BAT", "script", ".hidden", "what?", "a.sh", "/bin/sh"}) {
        EXPECT_TRUE(dos::_is_executable(name)) << name;
    }
    // No file is called ?.sh, but taken as a wildcard the name would match a.sh. The file
    // script.txt has the same contents as script, so here the extension alone decides.
    for (const char* name :
         {"plain", "a.v2", "script.txt", "folder.exe", "pipe", "b.exe", "?.sh"}) {
        EXPECT_FALSE(dos::_is_executable(name)) << name;
    }
}

TEST_F(Files, SaveReplacesTheFileUnderItsOwnNameAndPermissions) {
    write_file("TLEDIT.CFG", "old");
    fs::permissions("TLEDIT.CFG", fs::perms{0640});
    write_file(".TLEDIT.CFG.new", "left by a power cut");

    EXPECT_EQ(dos::save_packed_file("tledit.cfg", Packing::kBehindHeader, "new"),
              SaveResult::kSaved);
    EXPECT_EQ(contents_of("TLEDIT.CFG"), "slh.new");
    EXPECT_EQ(fs::status("TLEDIT.CFG").permissions(), fs::perms{0640});
    EXPECT_EQ(names_in("."), Names{"TLEDIT.CFG"});
}

TEST_F(Files, SaveGoesThroughALink) {
    write_file("kept elsewhere #ü/menu", "old");
    fs::create_symlink("kept elsewhere #ü/menu", "MENU");

    EXPECT_EQ(dos::save_packed_file("MENU", Packing::kPlain, "new"), SaveResult::kSaved);
    EXPECT_TRUE(fs::is_symlink("MENU"));
    EXPECT_EQ(contents_of("kept elsewhere #ü/menu"), "new");
}

TEST_F(Files, FullDiskIsReportedAndKeepsTheOldFile) {
    write_file("FILE", "old");
    // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);

    for (const Packing packing : {Packing::kPlain, Packing::kBehindHeader, Packing::kCompressed}) {
        // With 0 the first byte already fails; with 150 part of the 200 bytes goes out before the
        // failure.
        for (const rlim_t room : {0, 150}) {
            // The hard limit stays as it was, because an ordinary user could not raise it again
            // afterwards.
            const rlimit full{room, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
            const SaveResult result = dos::save_packed_file("FILE", packing, noise(200, 1));
            setrlimit(RLIMIT_FSIZE, &usual);

            EXPECT_EQ(result, SaveResult::kNotWritten);
            EXPECT_EQ(contents_of("FILE"), "old");
            EXPECT_EQ(names_in("."), Names{"FILE"});
        }
    }
}

TEST_F(Files, ReadOnlyFileIsNotOpenedThoughItsDirectoryIsWritable) {
    write_file("FILE", "old");
    fs::permissions("FILE", fs::perms{0444});
    // The directory would allow the file to be replaced by a rename, so the refusal has to come
    // from the mode of the file itself.
    fs::permissions(".", fs::perms::all);

    const auto save_as_ordinary_user = [] {
        constexpr uid_t kNobody = 65534;
        // Root ignores permission bits, so the test has to give up that identity. This cannot be
        // undone, which is why it happens in the child process of EXPECT_EXIT; code 2 tells a
        // failed setuid from a wrong save result.
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        _exit(dos::save_packed_file("FILE", Packing::kPlain, "new") == SaveResult::kNotOpened ? 0
                                                                                              : 1);
    };
    EXPECT_EXIT(save_as_ordinary_user(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents_of("FILE"), "old");
}

}  // namespace
}  // namespace test
