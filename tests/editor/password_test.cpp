/*
 * Exercises the editor's password from both sides: it is set and removed through the menus on the
 * virtual display, and asked for on the terminal before the editor comes up. The tests of the
 * prompt alone run without a display, so being let in shows as the video adapter report with
 * status 7, and being turned away as another status. They start from a configuration written by
 * hand and therefore do not depend on the menus that set a password.
 */
#include "tests/editor/editor_test.h"

namespace test {
namespace {

const std::string kPrompt = "Enter Password : ->";
const std::string kWrong = "The Password Is Not Even";

class Password : public Editor {
protected:
    // Without a display, an editor that is let in says that it has no video adapter.
    Process& prompt_for_12345678() {
        // The record must begin with "slh."; the start-up test writes "slh!" in its place and gets
        // a read error.
        write_file("TLEDIT.CFG", "slh." + padded(" !\"#$%&'", 64));
        // Homes the cursor and clears the screen, so that a prompt left from an earlier round
        // cannot satisfy the await below.
        terminal.print("\x1b[H\x1b[J");
        Process& editor = start(kCommand);
        terminal.await(kPrompt);
        return editor;
    }

    // Uses up one try and ends at a fresh prompt. The x, the Enter and the cursor-up sequence must
    // all be ignored by the error box, which goes on with F5; the escape byte that begins the
    // sequence must not pass for the ESC key, which would abort.
    void fail_and_try_again() {
        terminal.type("wrong\r");
        terminal.await(kWrong);
        terminal.type(std::string("x\r\x1b[A") + kF5);
        terminal.await(kPrompt);
    }
};

TEST_F(Password, IsSetAskedForAndRemoved) {
    const std::string unprotected = contents_of("TLEDIT.CFG");
    Process& setting = open_editor();
    // Three characters are too few for a password; four are accepted.
    display().press("p e a b c");
    await_dialog("***");
    display().press("Return");
    answer({"Data Input ! Error ! In Password Edit"});
    // Nine characters are typed but eight are kept, which is why eight stars appear and "Pass w0r"
    // opens the editor below.
    display().type("Pass w0rd");
    await_dialog("********");
    display().press("Return");
    answer({"The Password Data Has Been Saved To Disk."}, "Return q y");
    EXPECT_EQ(setting.exit_status(), 0);

    Process& removing = start(kCommand);
    terminal.await(kPrompt);
    terminal.type("Pass w0r\r");
    terminal.await("      Password Accepted ... Accessing The Tolvane Pelmorin System Editor.");
    await_editor();
    // Looks through what was sent to the terminal, not just at the final screen, so a password
    // echoed and then wiped would be caught too.
    EXPECT_THAT(terminal.take_output(), Not(HasSubstr("w0r")));
    display().press("p r");
    answer({"Remove The Editor's Password Protection  ?"}, "y");
    answer({"The Editor's Password Protection Has Been Removed."}, "Return q y");
    EXPECT_EQ(removing.exit_status(), 0);
    EXPECT_TRUE(terminal.cursor_visible());
    EXPECT_EQ(contents_of("TLEDIT.CFG"), unprotected);
}

TEST_F(Password, BoxesStandInTheirPlacesAndColours) {
    prompt_for_12345678();
    // Counted from 0, this is the cell right behind the prompt, which starts in column 13 of row
    // 12 and is 19 characters long.
    EXPECT_TRUE(eventually([&] { return terminal.cursor() == std::pair(12, 32); }));
    EXPECT_THAT(terminal.take_output(), HasSubstr("\a"));
    terminal.type("\r");
    terminal.await(R"(



          ┌──────────────────────────────────────────────────────────┐
          │                                                          │
          │     Tolvane Pelmorin System Editor Password Request      │
          │                                                          │
          │  Password Protection Is In Effect. At The Prompt Below   │
          │  [ Enter The                              Press Enter ]  │
          │                 Password   !! Error !!                   │
          │                The Password Is Not Even                  │
          │  Enter Passw──────────────────────────────               │
          │                   Press ESC To Abort                     │
          │                  Press F5 To Continue                    │
          │                                                          │
          └──────────────────────────────────────────────────────────┘)");
    // One digit for each of the 80 columns of row 12. The frame stands in columns 10 and 69, and
    // the lower edge of the error box covers the 30 columns from 24 to 53, cutting the prompt off
    // after "Enter Passw".
    EXPECT_EQ(terminal.colors(12).first,
              "77777777772000000000000"
              "0EEEEEEEEEEEEEEEEEEEEEEEEEEEEEE00000000000000027777777777");
    EXPECT_EQ(terminal.colors(12).second,
              "00000000000777777777777"
              "744444444444444444444444444444477777777777777700000000000");
}

TEST_F(Password, PromptKeepsEightCharactersAndTakesBackTheDroppedOnesFirst) {
    // In the second case 1234567x fills the eight places and the 9 is dropped. The first erasing
    // key takes back that 9, the second the x, and the 8 completes the password. The other cases
    // show that cursor-left and an escape followed by a backspace change nothing, and that Ctrl-D
    // and Ctrl-Z finish the input as Enter does.
    for (const char* keys :
         {"123456789\r", "1234567x9\x7F\b8\n", "1234\x1b[D5678\x04", "12\x1b\b345678\x1a"}) {
        prompt_for_12345678();
        terminal.type(keys);
        terminal.await("Cannot Set Up Video Adapter.");
    }
}

TEST_F(Password, FourteenthTryIsTheLast) {
    for (const bool right : {true, false}) {
        Process& editor = prompt_for_12345678();
        for (int attempt = 1; attempt < 14; ++attempt) fail_and_try_again();
        // The loop has used 13 tries, so this is the 14th. The right password still gets in, and
        // its extra escape dismisses the adapter report; a wrong one ends the editor at once, with
        // no box to answer.
        terminal.type(right ? "12345678\r\x1b" : "wrong\r");
        EXPECT_EQ(editor.exit_status(), right ? 7 : 0);
    }
    EXPECT_EQ(terminal.text(), "");
}

TEST_F(Password, GivingUpNeverOpensTheEditor) {
    for (const auto& [keys, status] : {std::pair{"wrong\r\x1b", 0}, {"1234\x03", 1}}) {
        Process& editor = prompt_for_12345678();
        terminal.type(keys);
        EXPECT_EQ(editor.exit_status(), status);
        EXPECT_TRUE(terminal.in_normal_mode());
    }
    // The loop's configuration still protects the editor, so even the right password must not
    // count without Enter.
    Process& piped = start({"sh", "-c", "printf 12345678 | ./TLEDIT.EXE TLE220EDIT"});
    EXPECT_EQ(piped.exit_status(), 0) << "the input ended before Enter";
}

TEST_F(Password, FailedSaveKeepsTheOldRecordAndOffersToSaveTheEdits) {
    const std::string before = contents_of("TLEDIT.CFG");
    Process& full = open_editor();
    full.limit_file_size(10);
    display().press("p e a b c d Return");
    answer({"Cannot Write To Configuration File. Check"});
    EXPECT_EQ(full.exit_status(), 4);
    EXPECT_EQ(contents_of("TLEDIT.CFG"), before);

    Process& editor = open_editor();
    // Blocked after the editor is up, because the file is read at the start and a failure there
    // would end the program before any edit.
    block_name("TLEDIT.CFG");
    make_an_edit();
    display().press("p r y");
    answer({"Cannot Open Configuration File. Check Your"});
    // The failed removal ends the editor, but the unsaved edits are offered first and the status 6
    // of the failure is kept.
    answer(kUnsaved, "y");
    answer(kSaved);
    EXPECT_EQ(editor.exit_status(), 6);
    EXPECT_EQ(item_in("PELMSUB1.CFF", 1).window_name, "new");
}

}  // namespace
}  // namespace test
