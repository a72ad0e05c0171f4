/*
 * Tells the user about an error, as plain text or as a graphic alert, and waits until it is
 * acknowledged. Editor_error chooses the form: the two file errors are alerts and need the
 * graphics kit to be running, the others are text that waits for Escape. Give_up adds the end of
 * the program to either form.
 */
#include "editor/reports.h"

#include <string>

#include "editor/color_sets.h"
#include "kit/alert.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace tledit {
namespace {

// Both alerts below leave this line empty for the sentence that names the file.
constexpr std::size_t kFileLine = 1;

constexpr kit::Alert kFileNotReadOrWritten{
    {"Editor File Access   !!  E R R O R  !!", "", "Ckeck Your Tolvane Files and Directories."},
    kit::kOk,
    kFileErrorColors};

constexpr kit::Alert kFileNotOpened{{"Editor  File  Opening   !!  E R R O R  !!", "",
                                     "See Your Tolvane Doc Files For More Details."},
                                    kit::kOk,
                                    kNotOpenedColors};

void Report_on_cleared_screen(std::string_view lines) {
    dos::ScreenClear();
    dos::ScreenSetCursor(0, 0);
    dos::cputs("!! Error in Pelmorin System Editor !!\n\r");
    Report_as_text(lines);
}

}  // namespace

// The Escape prompt follows directly, so the text must end with a line break or the two share a
// line.
void Report_as_text(std::string_view lines) {
    dos::cputs(lines);
    dos::cputs("Press (ESCAPE) to continue......\n\r");
    dos::wait_for_escape();
}

void Editor_error(Report report, std::string_view file) {
    // Alerts hold only views of their text. The sentences joined from this below are temporaries
    // that live until tell returns, which is after the alert has closed.
    const std::string named = std::string(file) + " Operational File";
    switch (report) {
        case Report::kBadCommandLine:
            return Report_on_cleared_screen(
                "Missing Program Link To TlStart.exe.\n\r"
                "Use TlStart.exe only to Run this Program.\n\r\n\r");
        case Report::kWrongLinkId:
            return Report_on_cleared_screen(
                "Invalid Program Link ID.\n\r"
                "Use TlStart.exe only to Run this Program.\n\r\n\r");
        case Report::kDatafileNotLoaded:
            return Report_as_text(
                "!!  E R R O R  !!  In The Tolvane Pelmorin System Editor.\n\r"
                "Cannot Load The Tolvane Data File.\n\r"
                "See Your Tolvane Doc Files For More Details.\n\r\n\r");
        case Report::kFileNotReadOrWritten:
            return kit::tell(kFileNotReadOrWritten.with_line(
                kFileLine, "Cannot Read or Write to " + named + "."));
        case Report::kFileNotOpened:
            return kit::tell(kFileNotOpened.with_line(kFileLine, named + " Fail To Open."));
        case Report::kNoGraphicsMode:
            return Report_on_cleared_screen("Cannot Set Up Video Adapter.\n\r\n\r");
    }
}

// The status is the report's number, except that a data file not loaded gives 1, the same as a bad
// command line.
void Give_up(Report report, std::string_view file) {
    Editor_error(report, file);
    dos::shut_down(Exit_status(report));
}

}  // namespace tledit
