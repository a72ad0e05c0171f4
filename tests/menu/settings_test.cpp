/*
 * Covers what can be changed from within the running menu: the confirmation setting, the active
 * menu file and the help windows. A change is checked on the screen, in the stored file, or by the
 * launch that follows, whose link ID names the menu in use. Where reading or storing fails, the
 * tests look for the report and then for the state that the menu goes on with.
 */
#include "tests/menu/menu_test.h"

namespace test {
namespace {

const Words kSettingFileFailed{"Cannot Read Or Write To The File TlCfg.cfg ..."};

TEST_F(Menu, SetCfmTogglesStoresAndLeavesNoTrace) {
    open_menu();
    // Taken while confirmation is ON, so the picture can be expected again after two toggles.
    const Frame before = display().frame();

    display().press("c");
    answer({"The Pelmorin System Confirmation", "Is Set To ( ON )", "Set Confirmaton To OFF  ?"},
           "y");
    EXPECT_EQ(display().await("Set Confirmation = OFF", Font::kMenu), (Place{81 + 290, 423 + 5}));
    EXPECT_EQ(contents_of("TLCFG.CFG"), padded("OFF", 200));

    // The first question is dismissed, and the second must still say OFF, which shows that asking
    // alone changes nothing.
    display().press("c Escape c");
    answer({"Is Set To ( OFF )", "Set Confirmaton To ON  ?"}, "y");
    await_picture(before);
    // ON is stored with a blank behind it and so takes the same three characters as OFF.
    EXPECT_EQ(contents_of("TLCFG.CFG"), padded("ON ", 200));
}

TEST_F(Menu, SettingThatCannotBeReadOrStoredIsReportedAndStillHolds) {
    block_name("TLCFG.CFG");
    display();
    // Not started by open_menu(), which awaits the main screen, because the error comes up first
    // and has to be answered.
    Process& menu = start({"./TL300.EXE", "TLM155MAIN"});
    answer(kSettingFileFailed);
    display().await("Set Confirmation = ON", Font::kMenu);

    display().press("c y");
    // The new value was not stored but holds in memory: the x then leaves without the closing
    // question.
    answer(kSettingFileFailed, "Return x");
    expect_launch(menu, kExitMarker);
}

TEST_F(Menu, SwitchShowsTheOtherMenuAndLaunchesFromIt) {
    write_menu("PELMSUB2.CFF", {{"Second menu", "/bin/true"}});
    Process& menu = open_menu();

    // Inside the box the e is taken as an entry, and as it is not one of A to D, Return raises the
    // input error.
    display().press("f e Return");  // the e is no shortcut here
    answer({"Tolvane Data Input   !!  E R R O R  !!", "Letters A to D"}, "Return Tab BackSpace c");
    display().click({209, 310});  // Ok
    answer({"The Active Operational File Has Been Changed. Check"});
    display().await("Active Operational File = Sub #2", Font::kMenu);
    display().await("Second menu", Font::kMenu);

    // Typing d and then leaving by Escape must not switch, so the launch still carries the link ID
    // of Sub #2.
    display().press("f BackSpace d Escape Tab Return y");
    expect_launch(menu, "/bin/true", "TLM155SUB2");
}

TEST_F(Menu, TypedLetterReplacesTheOneThatTheBoxKept) {
    turn_confirmation_off();
    Process& menu = open_menu();
    // The box opens the second time with the b still in it. A typed capital C takes its place
    // without a BackSpace, and the link ID of Sub #2 proves it.
    display().press("f b Return f shift+c Return x");
    expect_launch(menu, kExitMarker, "TLM155SUB2");
}

TEST_F(Menu, FailedSwitchLeavesThePreviousMenuCurrent) {
    std::filesystem::remove("PELMSUB1.CFF");
    // This file can be opened but not read as a menu, so it gives another message than the missing
    // one above.
    write_file("PELMSUB3.CFF", "slh!");
    Process& menu = open_menu();

    display().press("f b Return");
    answer({"An Operational File Fail To Open ..."}, "Return f BackSpace d Return");
    answer({"Cannot Read From Operational File ..."}, "Return Tab Return y");
    // Both switches failed, so item 1 and the link ID must still come from the main menu.
    expect_launch(menu, "/bin/echo 1", "TLM155MAIN");
}

TEST_F(Menu, EveryHelpTopicOpensAtItsTopAndPutsTheScreenBack) {
    const std::vector<std::pair<std::string, std::string>> topics{
        {"h t i", "[  I N T R O D U C T I O N  ]"},
        {"alt+h t k Return", "[  K E Y B O A R D   A N D   M O U S E  ]"},
        {"h t c", "[  C H A N G I N G   T H E   O P - F I L E S ]"},
        {"h t k k Return", "[  K E Y   B A R   U S A G E  ]"},
        {"h t o", "[  O P E R A T I O N S  &  S E T  U P  ]"},
        {"h Down Right Up Return", "[  A C C E S S I N G   T H E   E D I T O R  ]"},
    };
    open_menu();
    const Frame before = display().frame();
    for (const auto& [keys, title] : topics) {
        display().press(keys);
        display().await(title, Font::kBuiltIn);
        // Leaves the text at its bottom. The next topic's title, which stands at the top, is found
        // only if that topic does not take over the scroll position.
        display().press("End");
        display().await("[ end of topic ] ------------------", Font::kBuiltIn);
        display().press("Escape");
        await_picture(before);
    }
    display().press("h a");
    EXPECT_EQ(display().await("RDZ Release ( 1A )", Font::kBuiltIn), (Place{241, 156}));
    display().press("Tab Return");
    await_picture(before);
}

}  // namespace
}  // namespace test
