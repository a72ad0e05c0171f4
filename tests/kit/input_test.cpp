// The kit's handling of keyboard and mouse, seen through the menu program.
#include <chrono>
#include <thread>

#include "tests/menu/menu_test.h"

namespace test {
namespace {

using KitInput = Menu;

TEST_F(KitInput, ListFollowsTheKeyboard) {
    // Without the question each run ends in a launch at once, and the number in the launched
    // command tells which item was selected.
    turn_confirmation_off();
    // A page is ten items: Home and Next lead from 1 to 11, and End and Prior from 28 to 18. In
    // the case without a Tab the first Down only brings the focus into the list, so three Downs
    // and an Up end on item 2.
    const std::vector<std::pair<std::string, int>> cases{
        {"Tab Return", 1},
        {"Down Down Down Up space", 2},
        {"Tab End KP_Enter", 28},
        {"Tab End Home Next Return", 11},
        {"Tab Tab Tab shift+Tab shift+Tab Down Return", 2},
        {"Tab KP_End KP_Up Return", 27},
        {"Tab End KP_Home KP_Next KP_Down Return", 12},
        {"Tab End KP_Prior KP_Right KP_Left Return", 18},
    };
    for (const auto& [keys, item] : cases) {
        SCOPED_TRACE(keys);
        Process& menu = open_menu();
        display().press(keys);
        expect_launch(menu, "/bin/echo " + std::to_string(item));
    }
}

TEST_F(KitInput, ClickSelectsAndDoubleClickRuns) {
    turn_confirmation_off();
    Process& menu = open_menu();
    // Rows count from 0, so row 4 holds item 5. The quick clicks on different rows must each just
    // select; the repeated click on row 4 is the one that makes a double click.
    for (const int shown : {1, 2, 3, 4, 4}) display().click(row(shown));
    expect_launch(menu, "/bin/echo 5");
}

TEST_F(KitInput, ListScrollsByWheelAndByItsBar) {
    open_menu();
    display().click(row(0), VirtualDisplay::kWheelDown);
    display().await_gone("Item 1 & co.", Font::kMenu);

    // Drags with the button held down, since a move without it would not pull the bar.
    display().move_to({452, 200});
    display().set_button(VirtualDisplay::kLeft, true);
    display().move_to({452, 330});
    display().set_button(VirtualDisplay::kLeft, false);
    display().await("Item 28 & co.", Font::kMenu);
}

TEST_F(KitInput, NoClickOrTapIsLostHoweverShort) {
    Process& menu = open_menu();
    display().click({100, 270});  // Set CFM
    // The box is awaited once to learn where YES stands. The rounds below click there blindly, so
    // that the clicks follow each other as fast as they can be sent.
    const Place yes = display().await("YES", Font::kAlert);
    display().click(yes);
    // One toggle above and nine here make ten, which brings confirmation back to ON. The question
    // awaited after the edit button depends on that even number.
    for (int toggle = 1; toggle < 10; ++toggle) {
        display().click({20, 20});  // on nothing
        display().click({100, 270});
        display().click(yes);
    }
    // The Escapes work in pairs, one raising the closing question and the next dismissing it. If
    // one were lost, the question would still stand in front of the edit button.
    display().press("Escape Escape Escape Escape");
    display().click(kEditButton);
    answer({"( Access The Editor Program ? )"}, "y");
    expect_launch(menu, "TLEDIT.EXE TLE220EDIT");
}

TEST_F(KitInput, ClickCountsWhereThePointerAlreadyRested) {
    turn_confirmation_off();
    // The pointer is placed before the window exists, so the program gets no movement that would
    // tell it where the pointer is.
    display().move_to(kEditButton);
    Process& menu = open_menu();
    display().press("Return");  // the button under the pointer has not got the focus
    display().set_button(VirtualDisplay::kLeft, true);
    display().move_to(kCloseButton);  // nor does it count if it is released elsewhere
    display().set_button(VirtualDisplay::kLeft, false);
    display().press("alt+p");
    expect_launch(menu, "/bin/sh");

    // The pointer still rests on the close button from the first half, and this time it is pressed
    // and released there without any movement.
    Process& again = open_menu();
    display().set_button(VirtualDisplay::kLeft, true);
    display().set_button(VirtualDisplay::kLeft, false);
    expect_launch(again, kExitMarker);
}

TEST_F(KitInput, HeldEnterDoesNotAnswerTheQuestionThatItRaises) {
    Process& menu = open_menu();
    display().press("Tab");
    display().set_key("Return", true);
    // Neither the held Return nor this y may answer the question, which must still be up
    // afterwards. Had either counted, item 1 would have been launched instead of the exit marker.
    display().press("y");
    display().set_key("Return", false);
    answer({"[ Activate This Selection  ? ]"}, "Escape x y");
    expect_launch(menu, kExitMarker);
}

TEST_F(KitInput, HeldKeyRepeatsOnlyWhereItWasPressed) {
    const auto let_it_repeat = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    Process& menu = open_menu();
    display().press("Tab");
    display().hold("Down", [&] { display().await("Item 28 & co.", Font::kMenu); });
    // How far the repeats got is not known exactly, so End puts the selection on item 28 for
    // certain.
    display().press("End");

    // The first press raises the question, and its repeats must not press YES there.
    display().hold("space", let_it_repeat);
    answer({"[ Activate This Selection  ? ]"}, "Right");
    display().hold("space", let_it_repeat);  // on NO, and the list is not to ask again
    // Up selects item 27, the first space raises its question and the second presses YES.
    display().press("Up space space");
    expect_launch(menu, "/bin/echo 27");
}

TEST_F(KitInput, CloseButtonActsAsEscape) {
    Process& menu = open_menu();
    display().press_close_button();
    answer({"( Close And Exit The Program ? )"}, "y");
    expect_launch(menu, kExitMarker);
}

TEST_F(KitInput, MenusWorkByMouse) {
    open_menu();
    display().click(display().await("Help", Font::kMenu));
    display().click(display().await("Topics", Font::kMenu));
    display().click(display().await("Key Bar Usage", Font::kMenu));
    display().await("[  K E Y   B A R   U S A G E  ]", Font::kBuiltIn);
}

TEST_F(KitInput, HoveringOpensASubmenuButNeverAgainstTheKeyboard) {
    open_menu();
    display().press("h");
    const Place about = display().await("About", Font::kMenu);
    const Place topics = display().await("Topics", Font::kMenu);
    display().move_to(topics);
    display().await("Introduction", Font::kMenu);
    // Moving on to another entry of the same menu must close the submenu that hovering opened.
    display().move_to(about);
    display().await_gone("Introduction", Font::kMenu);

    // If the resting pointer pulled the selection back to About, Topics would not stay open and
    // the i would find no Introduction.
    display().press("Escape h Down Return i");  // the pointer lies on About all the while
    display().await("[  I N T R O D U C T I O N  ]", Font::kBuiltIn);
    display().press("Escape h");
    display().move_to(topics);
    display().await("Introduction", Font::kMenu);
    // The pointer is still on Topics. If that opened the submenu again, the x would not reach the
    // main screen and raise the closing question.
    display().press("Escape Escape x");
    display().await("( Close And Exit The Program ? )", Font::kAlert);
}

TEST_F(KitInput, WheelLeavesATextAloneThatFitsItsBox) {
    Process& menu = open_menu();
    display().press("h t c");
    display().click({300, 300}, VirtualDisplay::kWheelDown);
    // The proof is that the menu still obeys its keys after the wheel, Next and End, and leaves
    // with status 0.
    display().press("Next End Escape x y");
    expect_launch(menu, kExitMarker);
}

TEST_F(KitInput, ScreenIsRedrawnIfItCouldNotBeCopied) {
    // `env` sets these for the menu program alone; the library path lets the loader find the
    // preloaded library by its bare name.
    open_menu({"LD_LIBRARY_PATH=" BUILD_DIRECTORY "/tests", "LD_PRELOAD=libno_screen_copies.so"});
    const Frame before = display().frame();
    display().press("f");
    display().await("Valid Entries, Characters A to D", Font::kMenu);
    display().press("Escape");
    await_picture(before);
}

}  // namespace
}  // namespace test
