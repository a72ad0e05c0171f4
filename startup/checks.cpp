#include "startup/checks.h"

#include <array>
#include <cstdlib>

#include "common/argument_echo.h"
#include "common/launch_record.h"
#include "platform/files.h"
#include "startup/screens.h"

namespace tlstart {
namespace {

constexpr std::size_t kLongestArgument = 127;

struct RequiredFile {
    std::string_view name;
    std::string_view shown_as;
};

constexpr RequiredFile kLaunchFile{common::kLaunchFile, "Tl300lch.cfg"};

constexpr std::array<RequiredFile, 8> kRequiredFiles{{
    {common::kMenuProgram, "Tl300.exe"},
    kLaunchFile,
    {common::kOpfiles[0].file, "Pelmmain.cff"},
    {common::kOpfiles[1].file, "Pelmsub1.cff"},
    {common::kOpfiles[2].file, "Pelmsub2.cff"},
    {common::kOpfiles[3].file, "Pelmsub3.cff"},
    {common::kPasswordFile, "Tledit.cfg"},
    {kInstallationProgram, "Tllhws.com"},
}};

[[noreturn]] void End_with(State& state, Screen screen, std::string_view name = {}) {
    Loader_error(screen, name);
    Loader_exit(state, screen == Screen::kHelp ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

std::string System_path(State& state, int argc, const char* const* argv) {
    if (argc != 2 || !common::Has_length_up_to(kLongestArgument, argv[1])) {
        End_with(state, Screen::kBadCommandLine);
    }
    const auto word = common::Echo_argument(argv[1]);
    if (!word) End_with(state, Screen::kTemporaryFileFailed);
    if (*word == "/?") End_with(state, Screen::kHelp);
    return *word;
}

void Enter_system_directory(State& state, const std::string& system_path) {
    if (const std::error_code error = dos::chdir(system_path)) {
        Loader_error(Screen::kBadCommandLine);
        Loader_exit(state, EXIT_FAILURE, system_path + ": " + error.message() + "\n");
    }
    state.system_directory.emplace();
}

void Check_required_files(State& state) {
    for (const auto& [name, shown_as] : kRequiredFiles) {
        if (!dos::__file_exists(name)) End_with(state, Screen::kFileMissing, shown_as);
    }
}

std::string Take_launch_record(State& state) {
    const auto record = common::Read_launch_record();
    if (!record) End_with(state, Screen::kFileMissing, kLaunchFile.shown_as);

    const common::OpfileIdentity* named = common::Opfile_by_link_id(record->link_id);
    state.menu = named != nullptr ? named : &common::kMainOpfile;
    return record->command;
}

}  // namespace tlstart
