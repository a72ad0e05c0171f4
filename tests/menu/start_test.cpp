/*
 * Checks how the menu program refuses or fails to start, by the report it gives, its exit status
 * and the record it leaves. A wrong caller is turned away without any file being written. Later
 * failures, such as a missing display, data file or menu, write the exit marker under the caller's
 * link ID. Before there is a window the report is text on the terminal; after that it is a dialog.
 */
#include "tests/menu/menu_test.h"

namespace test {
namespace {

// Puts the heading and the closing line around the text, as the menu program does for its reports
// on the terminal.
std::string report(const std::string& lines) {
    return "Tolvane Pelmorin Systm Ver. 1.5.5. Designed By The Tolvane Project\n\n" + lines +
           "\n\nPress Escape to continue ....";
}

const std::string kNoDisplay = report(
    "Display Adapter Access  !! Error !! ... In Tolvane Pelmorin System.\n"
    "Cannot Setup Display Adapter  ...");

TEST_F(Menu, WrongCallerIsRefusedAndNothingIsWritten) {
    const std::string advice = "\nOnly Use Tlstart.exe To Run This Program ...";
    const std::string bad_line =
        report("Chain Link Program  !! Error !! In Tolvane Pelmorin System ..." + advice +
               "\n\nRead the Tolvane documentation files for more detailed information ...");
    const std::string wrong_id =
        report("Program Link ID  !! Error !! ... In Tolvane Pelmorin System." + advice);
    // With the old record gone, a record written by a refused start would appear as a new name in
    // the comparison below.
    std::filesystem::remove("TL300LCH.CFG");
    const auto files = names_in(".");

    // No link ID, an empty one, one of eleven characters and a second argument all count as a bad
    // command line with status 1, not as a wrong ID.
    for (Words command : {Words{}, {""}, {"TLM155MAIN "}, {"TLM155MAIN", "x"}}) {
        command.insert(command.begin(), "./TL300.EXE");
        EXPECT_EQ(status_after_report(command, bad_line), 1);
    }
    // These have between one and ten characters, so they get as far as the comparison, which is
    // exact: small letters do not match.
    for (const char* link_id : {"tlm155main", "TLE220EDIT", " "}) {
        EXPECT_EQ(status_after_report({"./TL300.EXE", link_id}, wrong_id), 3);
    }
    EXPECT_EQ(names_in("."), files);

    // Here the link ID is right, but with this name blocked the start is refused as if the command
    // line were bad.
    block_name("pels.tmp");
    EXPECT_EQ(status_after_report({"./TL300.EXE", "TLM155MAIN"}, bad_line), 1);
}

TEST_F(Menu, FailureBeforeTheWindowIsReportedAsTextAndClosesTheSystem) {
    EXPECT_EQ(status_after_report({"./TL300.EXE", "TLM155SUB1"}, kNoDisplay), 5);
    EXPECT_EQ(contents_of("TL300LCH.CFG"), launch_file(kExitMarker, "TLM155SUB1"));

    // With a display running, the missing adapter cannot be the failure that is reported, which
    // leaves the data file.
    display();
    cut_off_datafile("TL300.EXE");
    EXPECT_EQ(
        status_after_report({"./TL300.EXE", "TLM155SUB2"},
                            report("Program Load  !! Error !! ... In Tolvane Pelmorin System.\n"
                                   "Cannot Load The Tolvane Internal Data File ...")),
        4);
    EXPECT_EQ(contents_of("TL300LCH.CFG"), launch_file(kExitMarker, "TLM155SUB2"));
}

TEST_F(Menu, ExitRecordThatFailsWithoutAWindowIsReportedAsText) {
    block_name("TL300LCH.CFG");
    Process& menu = start({"./TL300.EXE", "TLM155MAIN"});
    terminal.await(kNoDisplay);
    // Dismisses the first report. The program then tries to write its exit record, which the
    // blocked name prevents, so a second report follows and status 9 replaces the 5 of the missing
    // display.
    terminal.type(kEscape);
    terminal.await("Cannot Read Or Write To The File Tl300lch.cfg ...");
    terminal.type(kEscape);
    EXPECT_EQ(menu.exit_status(), 9);
}

TEST_F(Menu, UnusableMenuFileIsReportedAndClosesTheSystem) {
    display();
    for (const auto& [bytes, message, status] :
         {std::tuple{noise(600, 1), "An Operational File Fail To Open ...", 7},
          {"slh!", "Cannot Read From Operational File ...", 8}}) {
        write_file("PELMSUB3.CFF", bytes);
        // The error stands in place of the main screen that open_menu() would wait for.
        Process& menu = start({"./TL300.EXE", "TLM155SUB3"});
        answer({message});
        EXPECT_EQ(menu.exit_status(), status);
        EXPECT_EQ(contents_of("TL300LCH.CFG"), launch_file(kExitMarker, "TLM155SUB3"));
    }
}

}  // namespace
}  // namespace test
