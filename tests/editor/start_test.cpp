/*
 * Covers the editor from its start to its main menu bar: the reports and exit statuses when it
 * cannot come up, and the ways to the help topics once it has. The failures are read as text on
 * the terminal, with no display running. The help test needs the display and compares whole
 * frames.
 */
#include "tests/editor/editor_test.h"

namespace test {
namespace {

const std::string kPressEscape = "\n\nPress (ESCAPE) to continue......";

TEST_F(Editor, StartUpFailuresGiveTheirReportsAndStatuses) {
    const std::string error = "!! Error in Pelmorin System Editor !!\n";
    const std::string advice = "\nUse TlStart.exe only to Run this Program." + kPressEscape;
    EXPECT_EQ(status_after_report({"./TLEDIT.EXE"},
                                  error + "Missing Program Link To TlStart.exe." + advice),
              1);
    EXPECT_EQ(status_after_report({"./TLEDIT.EXE", "TLM155MAIN"},
                                  error + "Invalid Program Link ID." + advice),
              2);
    // The link ID is right here and display() has not been called, so the missing adapter is what
    // stops the editor.
    EXPECT_EQ(status_after_report(kCommand, error + "Cannot Set Up Video Adapter." + kPressEscape),
              7);

    // The damage adds up from here on. The data file is reported although there is still no
    // display, and the configuration is reported although the data file is still cut off, so the
    // cases also fix the order of the checks: configuration, data file, display.
    cut_off_datafile("TLEDIT.EXE");
    EXPECT_EQ(status_after_report(kCommand,
                                  "\n\n!!  E R R O R  !!  In The Tolvane Pelmorin System Editor.\n"
                                  "Cannot Load The Tolvane Data File.\n"
                                  "See Your Tolvane Doc Files For More Details." +
                                      kPressEscape),
              1);

    const std::string check =
        " Password Configuration File.\nCheck Your Tolvane Directory And Files." + kPressEscape;
    write_file("TLEDIT.CFG", "slh!");
    EXPECT_EQ(status_after_report(
                  kCommand, "\n\nEditor  File  Read   !!  E R R O R  !!\nCannot Read" + check),
              4);
    std::filesystem::remove("TLEDIT.CFG");
    EXPECT_EQ(status_after_report(
                  kCommand, "\n\nEditor  File  Opening   !!  E R R O R  !!\nCannot Open" + check),
              6);
}

TEST_F(Editor, HelpIsReachedAcrossTheMenuBar) {
    // Help is reached by its own key, by Left from the first menu, by Right from its neighbour and
    // by alt+h from another open menu. In "h t Escape t p" Escape closes the submenu alone, so the
    // second t still finds Help open.
    const std::vector<std::pair<std::string, std::string>> topics{
        {"h t i", "[  I N T R O D U C T I O N  ]"},
        {"f Left t k", "[  K E Y B O A R D   A N D   M O U S E  ]"},
        {"p Right t l", "[  L O A D I N G   A N D   S A V I N G  ]"},
        {"e alt+h t m", "[  M A N U A L   C Y C L E  ]"},
        {"f Escape h t a", "[  A U T O   C Y C L E   ]"},
        {"h t Escape t p", "[  P A S S W O R D  ]"},
        {"h a", "Custom Designed For"},
    };
    open_editor();
    const Frame before = display().frame();
    for (const auto& [keys, title] : topics) {
        display().press(keys);
        await_dialog(title);
        display().press("Escape");
        // The redraw may lag behind the key, so the frame is polled until each pixel is as it was
        // before the topic opened.
        EXPECT_TRUE(eventually([&] { return display().frame().pixels == before.pixels; })) << keys;
    }
}

}  // namespace
}  // namespace test
