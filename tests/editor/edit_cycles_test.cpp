/*
 * Drives the real editor through its three edit cycles, number, name and path, by keys and clicks,
 * and checks what reaches the operational file. Alerts serve as checkpoints: answer() waits for
 * the lines and then sends the keys, which often lead on to the next step. The results are read
 * back with item_in() after the editor has saved and quit.
 */
#include "tests/editor/editor_test.h"

namespace test {
namespace {

constexpr int kUpDateName = 174;
constexpr int kDeleteName = 279;
constexpr int kExitName = 383;
constexpr int kDeletePath = 230;
constexpr int kDisk = 331;

TEST_F(Editor, EditedItemIsFoundInTheFile) {
    const std::string name = "Exactly thirty-seven characters & all";
    Process& editor = open_editor();
    EXPECT_EQ(display().window_title(), "Tolvane Pelmorin System Editor");

    display().press("alt+f 2");
    // The keys close the alert, then set the item number: BackSpace removes the kept digit, 2 and
    // 8 are taken, and the 9 no longer fits, so 28 remains.
    answer({"The Operational File For Sub #2", "Pelmorin System Operation Has Been Loaded"},
           "Return e 1 BackSpace 2 8 9 Return e 2");
    await_status("Active Operational File = Sub#2");
    await_status("Active Item Number## = 28");

    // The name fills all 37 characters, so the "!" has to be dropped; the comparison at the end
    // would show it.
    display().type(name + "!");
    click_button(kUpDateName);
    answer({"The Window Name Data Has Been Up Dated. This"}, "Return Escape e 3");
    display().type("/bin/ls -l");
    display().press("Tab Return");
    answer({"Up Date The Path Data With This Selection  ?"});
    answer({"Number Thats Listed In The Status Line Below."}, "Return Escape");
    save_and_quit(editor);

    EXPECT_EQ(item_in("PELMSUB2.CFF", 28), (Item{name, "/bin/ls -l"}));
    // The slot next to it still has its markers, so the edit touched item 28 alone.
    EXPECT_EQ(item_in("PELMSUB2.CFF", 27), kEmptyItem);
}

TEST_F(Editor, RefusedEntriesChangeNothing) {
    Process& editor = open_editor();
    // With no file loaded, the number cycle and the automatic one are refused alike.
    for (const char* keys : {"e 1", "e a"}) {
        display().press(keys);
        answer({"Access ! Error !", "Active Operational File Not Loaded"});
    }
    // Now a file is loaded but no number chosen, so the path cycle is refused. Each answer below
    // closes one alert and provokes the next: an empty name, an empty path, a path "x" that draws
    // a warning, and the number 0.
    display().press("f m Return e 3");
    answer({"Active Item Number Has Not Been Set"}, "Return e 1 Return e 2 Return");
    answer({"Valid Entries Are Text Data Only, 37 Characters Max"}, "Return Escape e 3 Return");
    answer({"Valid Entries Are Text Data Only, 126 Characters Max"}, "Return x Return");
    answer({"! Warning !  The Selected Path Data May Not"},
           "Return Escape Escape e 1 BackSpace 0 Return");
    answer({"Valid Entries Are Numeric Data Only Numbers 1 thur 28"}, "Return Escape e 2");
    // The status line still shows 1 after the refused 0, yet the name cycle is turned away as if
    // no number were set.
    await_status("Active Item Number## = 1");
    answer({"Active Item Number Has Not Been Set"}, "Return f s q y");
    EXPECT_EQ(editor.exit_status(), 0) << "with nothing to save, nothing more is shown";
}

TEST_F(Editor, DeleteAsksAndLeavesTheEmptySlotMarkers) {
    write_menu("PELMMAIN.CFF", {{"One", "/one"}, {"Two", "/two"}});
    Process& editor = open_editor();
    display().press("f m Return e 1 Return e 2");
    click_button(kDeleteName);
    answer({"Delete The Current Window Name Data  ?"});
    answer({"The Window Name Data Has Been Deleted. This"}, "Return Escape e 3");
    click_button(kDeletePath);
    answer({"Delete The Current Path Data  ?"});
    answer({"The Path Data Has Been Deleted. This Selection"},
           "Return Escape e 1 BackSpace 2 Return e 2");
    click_button(kDeleteName);
    // Right moves to the other button of the question, so this deletion is declined and item 2
    // must survive.
    display().press("Right Return Escape");
    save_and_quit(editor);

    // A deleted item holds the marker strings of kEmptyItem, not empty ones.
    EXPECT_EQ(item_in("PELMMAIN.CFF", 1), kEmptyItem);
    EXPECT_EQ(item_in("PELMMAIN.CFF", 2), (Item{"Two", "/two"}));
}

TEST_F(Editor, AutomaticCycleMovesOnAtEscapeAndStopsAtExit) {
    Process& editor = open_editor();
    display().press("f 3 Return e a");
    await_status("AUTO");
    await_status("Active Item Number## = 1");

    // Each row gives the keys and the cycle whose dialog must follow, starting from where the row
    // before ended. Escape in #2 leads to #3, and in #3 back to #1. The fourth row sets item 7 and
    // the name "a", the fifth the path "b"; the last leaves #2 open for the click on Exit.
    for (const auto& [keys, next] : {std::pair{"Return", "#2"},
                                     {"Escape", "#3"},
                                     {"Escape", "#1"},
                                     {"BackSpace 7 Return a Return Return", "#3"},
                                     {"b Return Return Escape Return Return Return Return", "#1"},
                                     {"Return", "#2"}}) {
        display().press(keys);
        await_dialog(std::string("Tolvane Edit Cycle ") + next);
    }
    click_button(kExitName);
    await_status("******");

    display().press("e a");
    await_status("AUTO");
    // Pressed in the first dialog, Escape ends the automatic cycle instead of moving on.
    display().press("Escape");
    await_status("******");
    save_and_quit(editor);
    EXPECT_EQ(item_in("PELMSUB3.CFF", 7), (Item{"a", "b"}));
}

TEST_F(Editor, TypingStraightAwayReplacesTheKeptText) {
    open_editor();
    display().press("f m Return");
    // Each row starts with the number that the row before left in the box. Typing 2 1 replaces the
    // 5, BackSpace shortens 21 to 2 so that 3 makes 23, and Tab keeps the 1, so that 7 makes 17.
    // Num Lock is on just for the keypad digit and is switched off again for the later rows.
    for (const auto& [keys, item] : {std::pair{"5", "5"},
                                     {"2 1", "21"},
                                     {"BackSpace 3", "23"},
                                     {"Num_Lock KP_1 Num_Lock", "1"},
                                     {"Tab 7", "17"}}) {
        display().press(std::string("e 1 ") + keys + " Return");
        await_status(std::string("Active Item Number## = ") + item);
    }
    display().press("e 1 2 Return e 1");
    // A click also keeps the text: the 8 is added to the 2 and gives 28, where typing straight
    // away would give 8.
    display().click({400, 267});  // in the box, behind its text
    display().press("8 Return");
    await_status("Active Item Number## = 28");
}

TEST_F(Editor, DeadKeysWorkInOneDialogAfterAnother) {
    // The server has to run before setxkbmap, which finds it through DISPLAY.
    display();
    ASSERT_EQ(Process({"setxkbmap", "us", "-variant", "intl"}).exit_status(), 0);
    open_editor();
    // On this layout a dead acute followed by a blank gives an apostrophe.
    display().press("f 1 Return e 1 Return e 2 h e dead_acute space");
    await_dialog("he'");
    // Composing has to work again after the first text has been entered and its notice closed.
    display().press("Return Return i t dead_acute space");
    await_dialog("it'");
}

TEST_F(Editor, PathTypedIntoTheSelectorReplacesItsDirectory) {
    Process& editor = open_editor();
    display().press("f 1 Return e 1 Return e 3");
    click_button(kDisk);
    // The absolute path must take the place of the directory already in the box, not be added to
    // it.
    display().type("/bin/sh");
    display().press("Return");
    answer({"Up Date The Path Data With This Selection  ?"}, "Return Return Escape");
    save_and_quit(editor);
    EXPECT_EQ(item_in("PELMSUB1.CFF", 1).path_data, "/bin/sh");
}

TEST_F(Editor, DiskStoresTheFullPathButNeverACutOrConvertedOne) {
    // The numbers fix the order in the list. The first name is not plain ASCII, and the second has
    // 132 characters, more than the 126 a path may have even without its directory.
    write_script("a/1-caf\xC3\xA9");
    write_script("a/2-" + std::string(130, 'x'));
    write_script("a/3-good");
    Process& editor = open_editor();
    display().press("f 1 Return e 1 Return e 3");

    // The second round goes one row further down than the first. Both choices must be refused with
    // the same alert.
    for (const std::string down : {"Down", "Down Down"}) {
        click_button(kDisk);
        await_dialog("Disk Access");
        display().press("Tab Down Return " + down + " Return");
        answer({"Data Input ! Error ! In Edit Cycle #3"});
    }
    click_button(kDisk);
    display().press("Escape");
    click_button(kDisk);
    // A relative path with a detour; the file must nevertheless get the full, tidied one.
    display().type("a/../a");
    display().press("Return");
    display().click(display().await("3-good", Font::kBuiltIn));
    display().press("Tab Return");
    answer({"Up Date The Path Data With This Selection  ?"});
    // Texts are matched dot for dot, so the spelling has to be the one the editor shows in this
    // alert.
    answer({"Number Thats Listed In The Statis Line Below."}, "Return Escape");
    save_and_quit(editor);
    EXPECT_EQ(item_in("PELMSUB1.CFF", 1).path_data, system.path() + "/a/3-good");
}

}  // namespace
}  // namespace test
