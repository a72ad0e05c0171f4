// Build tool: writes the menus and settings of a new installation into the current directory.
#include <array>
#include <cstdlib>

#include "common/confirmation_record.h"
#include "common/identities.h"
#include "common/launch_record.h"
#include "common/opfile.h"
#include "common/password_record.h"
#include "platform/packed_file.h"

namespace {

using namespace common;
using dos::Packing;

struct Item {
    std::string_view window_name;
    std::string_view path_data;
};

// Only programs that every Debian system has. The menu comes back as soon as a program ends,
// so those that merely print wait for Enter.
constexpr std::array<Item, 4> kFirstItems{{
    {"Bash Shell (exit Returns)", "/bin/bash"},
    {"Date And Time", R"(/bin/sh -c "date; echo; echo Press Enter; read key")"},
    {"Disk Space", R"(/bin/sh -c "df -h; echo; echo Press Enter; read key")"},
    {"Operating System", R"(/bin/sh -c "cat /etc/os-release; echo; echo Press Enter; read key")"},
}};

OpfileBlock First_items_of(const OpfileIdentity& opfile) {
    OpfileBlock block;
    if (&opfile != &kMainOpfile) return block;
    for (int item = 1; const auto& [window_name, path_data] : kFirstItems) {
        block.set_text(item, kWindowName, window_name);
        block.set_text(item++, kPathData, path_data);
    }
    return block;
}

void Require(dos::SaveResult result) {
    if (result != dos::SaveResult::kSaved) std::exit(EXIT_FAILURE);
}

}  // namespace

int main() {
    for (const OpfileIdentity& opfile : kOpfiles) {
        Require(Opfile_write_block(opfile.file, First_items_of(opfile)));
    }
    const LaunchRecord closed_in_main{std::string(kExitMarker), std::string(kMainOpfile.link_id)};
    Require(dos::save_packed_file(kLaunchFile, Packing::kBehindHeader,
                                  Launch_record_bytes(closed_in_main)));
    Require(dos::save_packed_file(kConfirmationFile, Packing::kPlain, Confirmation_record(true)));
    Require(dos::save_packed_file(kPasswordFile, Packing::kCompressed, No_password_record()));
    return EXIT_SUCCESS;
}
