/*
 * Turns a Report value into words for the user. Failures that come before there is a window go out
 * as plain text; the others use an alert, or the same words as text if no window is open. Nothing
 * here ends the program or picks its status.
 */
#include "menu/reports.h"

#include <string>

#include "common/identities.h"
#include "common/text_report.h"
#include "kit/alert.h"

namespace tl300 {
namespace {

// Adds nothing after the lines it is given, so the callers bring their own line ends and close
// with an empty line.
void Report_as_text(const std::string& lines) {
    common::Show_text_report(std::string("Tolvane Pelmorin Systm Ver. 1.5.5. Designed By ") +
                             common::kAuthor + "\n\r\n\r" + lines);
}

void Report_as_alert(const std::string& title, const std::string& message) {
    const std::string advice = "Ckeck Your Tolvane Files, and System Set Up.";
    // A record can fail with no window open: after kNoGraphicsMode, Give_up calls Menu_exit, and
    // if the save fails there, kLaunchRecordNotWritten arrives here and goes out as text.
    if (dos::window_is_open()) {
        kit::tell({{title, message, advice}, kit::kOk, kRedSignal});
    } else {
        Report_as_text(title + "\n\r" + message + "\n\r" + advice + "\n\r\n\r");
    }
}

}  // namespace

void Menu_error(Report report) {
    // There is no default, so a new Report needs its own case here, or it is passed over in
    // silence.
    switch (report) {
        case Report::kBadCommandLine:
            return Report_as_text(
                "Chain Link Program  !! Error !! In Tolvane Pelmorin System ...\n\r"
                "Only Use Tlstart.exe To Run This Program ...\n\r\n\r"
                "Read the Tolvane documentation files for more detailed information ...\n\r\n\r");
        case Report::kWrongLinkId:
            return Report_as_text(
                "Program Link ID  !! Error !! ... In Tolvane Pelmorin System.\n\r"
                "Only Use Tlstart.exe To Run This Program ...\n\r\n\r");
        case Report::kDatafileNotLoaded:
            return Report_as_text(
                "Program Load  !! Error !! ... In Tolvane Pelmorin System.\n\r"
                "Cannot Load The Tolvane Internal Data File ...\n\r\n\r");
        case Report::kNoGraphicsMode:
            return Report_as_text(
                "Display Adapter Access  !! Error !! ... In Tolvane Pelmorin System.\n\r"
                "Cannot Setup Display Adapter  ...\n\r\n\r");
        case Report::kFileNotOpened:
            return Report_as_alert("Tolvane  File  Opening   !!  E R R O R  !!",
                                   "An Operational File Fail To Open ...");
        case Report::kFileNotRead:
            return Report_as_alert("Tolvane  File  Read   !!  E R R O R  !!",
                                   "Cannot Read From Operational File ...");
        case Report::kLaunchRecordNotWritten:
            return Report_as_alert("Tolvane  File  Access   !!  E R R O R  !!",
                                   "Cannot Read Or Write To The File Tl300lch.cfg ...");
        case Report::kSettingFileFailed:
            return Report_as_alert("Tolvane  File  Access   !!  E R R O R  !!",
                                   "Cannot Read Or Write To The File TlCfg.cfg ...");
    }
}

}  // namespace tl300
