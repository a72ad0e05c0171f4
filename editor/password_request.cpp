/*
 * Guards the start of the editor with a password, asked for in text mode. The record is read
 * first, and the user is asked only if it does not say that no password is set. The request box is
 * drawn once and its picture kept, so that each further try can start from it after the error box
 * has covered part of it. A record that cannot be read ends the program with a report instead of
 * counting as no password.
 */
#include "editor/password_request.h"

#include <cstdlib>
#include <string>

#include "common/identities.h"
#include "common/password_record.h"
#include "common/text_frame.h"
#include "editor/reports.h"
#include "platform/keyboard.h"
#include "platform/packed_file.h"

namespace tledit {
namespace {

using namespace dos;

// The fourteenth wrong entry is refused without the error box, so that box appears at most
// thirteen times.
constexpr int kMostAttempts = 14;

constexpr Attribute kGreenOnBlack{kGreen, kBlack};
constexpr Attribute kBlackOnGrey{kBlack, kLightGrey};
constexpr Attribute kBlueOnGrey{kBlue, kLightGrey};
constexpr Attribute kWhiteOnRed{kWhite, kRed};
constexpr Attribute kYellowOnRed{kYellow, kRed};

constexpr common::TextFrame kRequestBox{
    4, 10, 16, 69, common::kSingleLines, kGreenOnBlack, kBlackOnGrey, {' ', kBlackOnGrey}};

[[noreturn]] void End_on_cleared_screen(int status) {
    textmode();
    show_screen();
    std::exit(status);
}

// The common last line is appended directly, so the text passed in must end with its own line
// break. The exit waits for Escape, and its status is the report's number: 6 for a file not
// opened, 4 for one not read.
[[noreturn]] void End_with_report(const std::string& lines, Report kind) {
    Report_as_text(lines + "Check Your Tolvane Directory And Files.\n\r\n\r");
    End_on_cleared_screen(Exit_status(kind));
}

// Returns only with a record that is not empty. No value at all is reported as a file that did not
// open, an empty one as a file that could not be read.
std::string Read_record() {
    const auto record =
        read_packed_file(common::kPasswordFile, Packing::kCompressed, common::kPasswordRecordSize);
    if (!record) {
        End_with_report(
            "Editor  File  Opening   !!  E R R O R  !!\n\r"
            "Cannot Open Password Configuration File.\n\r",
            Report::kFileNotOpened);
    }
    if (record->empty()) {
        End_with_report(
            "Editor  File  Read   !!  E R R O R  !!\n\r"
            "Cannot Read Password Configuration File.\n\r",
            Report::kFileNotReadOrWritten);
    }
    return *record;
}

void Draw_request_box() {
    common::Draw_frame(kRequestBox);
    ScreenPutString("Tolvane Pelmorin System Editor Password Request", kBlueOnGrey, 16, 6);
    ScreenPutString("Password Protection Is In Effect. At The Prompt Below", kBlackOnGrey, 13, 8);
    ScreenPutString("[ Enter The Correct Tolvane Password And Press Enter ]", kBlackOnGrey, 13, 9);
}

void Draw_wrong_password_box() {
    constexpr int kColumn = 24;
    constexpr std::size_t kWidth = 30;
    // The texts below are padded by hand to this same width of 30, so that the seven rows form one
    // solid block.
    const std::string blanks(kWidth, ' ');
    const std::string rule(kWidth, common::kSingleLines.horizontal);
    ScreenPutString(blanks, kWhiteOnRed, kColumn, 9);
    ScreenPutString("    Password   !! Error !!    ", kWhiteOnRed, kColumn, 10);
    ScreenPutString("   The Password Is Not Even   ", kWhiteOnRed, kColumn, 11);
    ScreenPutString(rule, kYellowOnRed, kColumn, 12);
    ScreenPutString("      Press ESC To Abort      ", kWhiteOnRed, kColumn, 13);
    ScreenPutString("     Press F5 To Continue     ", kWhiteOnRed, kColumn, 14);
    ScreenPutString(blanks, kWhiteOnRed, kColumn, 15);
}

bool Wants_another_try() {
    _setcursortype(CursorType::kHidden);
    Draw_wrong_password_box();
    // Other keys are ignored, so the user has to choose between F5 and Escape.
    for (;;) {
        const int answer = getkey();
        if (answer == kF5 || answer == kEscape) return answer == kF5;
    }
}

bool Right_password_typed(std::string_view record) {
    Draw_request_box();
    sound();
    // Taken before the first prompt, so that putting it back removes both the error box and the
    // prompt line.
    const ScreenCells request = ScreenRetrieve();
    for (int attempt = 1;; ++attempt) {
        _setcursortype(CursorType::kNormal);
        ScreenSetCursor(12, 13);
        const auto typed = dos::getpass("Enter Password : ->");
        // A prompt that gives no entry ends the asking at once, however many attempts are left.
        if (!typed) return false;
        if (common::Password_matches(record, *typed)) return true;
        // The count is tested first, so that the last failure does not offer a try that would not
        // come.
        if (attempt == kMostAttempts || !Wants_another_try()) return false;
        ScreenUpdate(request);
    }
}

void Show_acceptance() {
    textmode();
    _setcursortype(CursorType::kHidden);
    ScreenSetCursor(11, 6);
    cputs("Password Accepted ... Accessing The Tolvane Pelmorin System Editor.\n\r");
}

}  // namespace

void Password_request() {
    textmode();
    // A failure in reading the record is reported at the text cursor, so the cursor is placed
    // before the read.
    ScreenSetCursor(2, 0);
    const std::string record = Read_record();
    if (!common::Says_no_password(record)) {
        // Giving up or running out of attempts is not reported as an error, so the status is that
        // of success.
        if (!Right_password_typed(record)) End_on_cleared_screen(EXIT_SUCCESS);
        Show_acceptance();
    }
    show_screen();
}

}  // namespace tledit
