/*
 * Follows the menu from a key press to the launch record that it leaves for its caller, or to the
 * error that keeps it open. Each test opens the menu on its 28 echo items or on a special menu
 * file, answers the questions that come up, and then compares the record with the command it
 * expects. Questions and errors are dialogs on the virtual display, while the result is read from
 * the exit status and the file.
 */
#include "tests/menu/menu_test.h"

namespace test {
namespace {

TEST_F(Menu, EveryWayOutAsksFirstOnlyWhileConfirming) {
    struct Case {
        std::string keys;
        Words question;
        std::string command;
    };
    const Words close{"This Selection Will Close Down And Exit",
                      "The Tolvane Pelmorin System Program", "( Close And Exit The Program ? )"};
    const std::vector<Case> cases{
        {"Tab Return",
         {"[ Tolvane Confirmation, For The Selected Item ]", "Item 1 & co.",
          "[ Activate This Selection  ? ]"},
         "/bin/echo 1"},
        {"e",
         {"This Selection Will Access The", "Tolvane Pelmorin System Editor",
          "( Access The Editor Program ? )"},
         "TLEDIT.EXE TLE220EDIT"},
        {"shift+p",
         {"This Selection Will Access The Tolvane Prompt",
          "Enter Exit To Return To The Pelmorin System", "( Access The Tolvane Prompt ? )"},
         "/bin/sh"},
        {"i",
         {"Tolvane Information Display Screen", "( Access Tolvane Information Display  ? )"},
         "TLINFO.EXE TLI100INFO"},
        {"x", close, kExitMarker},
        {"Escape", close, kExitMarker},
    };
    std::filesystem::remove("TLEDIT.EXE");  // the one program that is not checked
    // Confirming comes first because switching it off is stored and lasts for the rounds that
    // follow.
    for (const bool confirming : {true, false}) {
        if (!confirming) turn_confirmation_off();
        for (const auto& [keys, question, command] : cases) {
            SCOPED_TRACE(keys);
            // Two neighbouring cases expect the same exit marker, so a record left from the round
            // before could pass for a new one.
            std::filesystem::remove("TL300LCH.CFG");
            Process& menu = open_menu();
            display().press(keys);
            if (confirming) answer(question, "y");
            expect_launch(menu, command);
        }
    }
}

TEST_F(Menu, NoKeepsTheMenuAndItsSelection) {
    Process& menu = open_menu();
    // Goes to item 3 and turns down each question in turn: by Escape for the item, by the NO
    // button for the editor, and by Escape again for the prompt, the information display and the
    // closing. The launch of item 3 at the end shows that the selection outlived them all.
    display().press("Tab Down Down Return Escape e Right Return p Escape i Escape Escape Escape");
    display().press("Tab Return Return");
    expect_launch(menu, "/bin/echo 3");
}

TEST_F(Menu, YesWhileEscapeIsHeldDoesNotClose) {
    Process& menu = open_menu();
    display().press("x");
    display().move_to(display().await("YES", Font::kAlert));
    // The click on YES is completed while Escape is down. The closing must then be called off, and
    // the editor launched next shows that the menu stayed open.
    display().set_button(VirtualDisplay::kLeft, true);
    display().set_key("Escape", true);
    display().set_button(VirtualDisplay::kLeft, false);
    display().set_key("Escape", false);
    display().press("e y");
    expect_launch(menu, "TLEDIT.EXE TLE220EDIT");
}

TEST_F(Menu, MissingProgramsGetTheirAccessErrors) {
    write_script("v1.2/run");
    // The four items are a missing path, a file that exists but is no program, an item without a
    // command, and a DOS path that must be matched to v1.2/run despite its capitals and backslash.
    write_menu("PELMMAIN.CFF", {{"Gone", "/opt/gone.exe -x"},
                                {std::string(37, 'W'), "TLCFG.CFG"},
                                {"\xFF\x80\x01\xE9", ""},
                                {"There", "V1.2\\RUN -x"}});
    std::filesystem::remove("TLINFO.EXE");
    // Repeated slashes count as one, so this names /bin/sh, yet with 180 characters it is reported
    // as not found.
    Process& menu = open_menu({"COMSPEC=/bin" + std::string(174, '/') + "sh"});

    display().press("Tab Return");
    answer({"! Access Error !  The Selected Program Item", "Gone",
            "May Not Be Install Or, Cannot Be Found In Storage"},
           "Return Down Return");
    // After this error the selection moves to item 3, which has no command. The two Returns on it
    // raise neither an error nor a question, so the i goes straight through.
    answer({"WWWWWWWWWWWW", "May Not Be Install"}, "Return Down Return Return i");
    answer({"! Access Error !  Cannot Locate The Program",
            "Tlinfo.exe, To Display Tolvane System Information"},
           "Return p");
    // The interpreter is looked for after the question has been answered, whereas the items and
    // the information program give their error without a question.
    answer({"( Access The Tolvane Prompt ? )"}, "y");
    answer({"! Access Error !  Cannot Locate The Command",
            "Interpreter, To Set Up The Tolvane Prompt"},
           "Return Down Return y");
    // The record keeps the command as the menu file spells it, not the path that was found.
    expect_launch(menu, "V1.2\\RUN -x");
}

TEST_F(Menu, LaunchRecordThatIsNotWrittenIsNeverASuccess) {
    const Words report{"Tolvane  File  Access   !!  E R R O R  !!",
                       "Cannot Read Or Write To The File Tl300lch.cfg ...",
                       "Ckeck Your Tolvane Files, and System Set Up."};
    const std::string before = contents_of("TL300LCH.CFG");
    const auto files = names_in(".");
    Process& menu = open_menu();
    // Set once the menu is up, so that the limit hits the launch record, which is longer than 100
    // bytes.
    menu.limit_file_size(100);

    display().press("e y");
    // The first failure leaves the menu open for another try. When the closing record fails as
    // well, there is nothing to go back to and the program ends with status 9.
    answer(report, "Return x");
    answer({"( Close And Exit The Program ? )"}, "y");
    answer(report);
    EXPECT_EQ(menu.exit_status(), 9);
    EXPECT_EQ(contents_of("TL300LCH.CFG"), before);
    // An unfinished draft left beside the old record would show up as an extra name.
    EXPECT_EQ(names_in("."), files);
}

}  // namespace
}  // namespace test
