/*
 * Drives the editor through loading and saving menu files and judges it by its exit status and by
 * what is on disk afterwards. Each test prepares its files, opens the editor, sends keys and
 * answers dialogs. The exit status is taken before the files are read, so that the editor is done
 * with them by then.
 */
#include <csignal>

#include "tests/editor/editor_test.h"

namespace test {
namespace {

TEST_F(Editor, UnsavedEditsAreOfferedForSavingAtQuitAndAtLoad) {
    struct Case {
        const char* leave;
        bool save;
        const char* then;
    };
    for (const auto& [leave, save, then] : {Case{"q Escape Escape y", true, ""},
                                            {"q y", false, ""},
                                            {"f m", true, "Return q y"},
                                            {"f m", false, "Return q y"}}) {
        SCOPED_TRACE(leave);
        // A round that saves leaves "new" in item 1, so the file is written afresh, or the next
        // round could not expect "old".
        write_menu("PELMSUB1.CFF", {{"old", ""}});
        Process& editor = open_editor();
        make_an_edit();
        display().press(leave);
        answer(kUnsaved, save ? "y" : "Escape");
        if (save) answer(kSaved);
        display().press(then);

        EXPECT_EQ(editor.exit_status(), 0);
        EXPECT_EQ(item_in("PELMSUB1.CFF", 1).window_name, save ? "new" : "old");
        // "f m" loads this file after the edit to Sub #1, and the edit must not have moved over
        // with it.
        EXPECT_NE(item_in("PELMMAIN.CFF", 1).window_name, "new");
    }
}

TEST_F(Editor, FileThatDoesNotLoadEndsTheEditor) {
    std::filesystem::remove("PELMSUB1.CFF");
    // These four bytes open but cannot be read as a menu, hence status 4, where the missing file
    // gives 6.
    write_file("PELMSUB2.CFF", "slh!");
    for (const auto& [keys, message, status] :
         {std::tuple{"f 1", "PELMSUB1.CFF Operational File Fail To Open.", 6},
          {"f 2", "Cannot Read or Write to PELMSUB2.CFF Operational File.", 4}}) {
        Process& editor = open_editor();
        display().press(keys);
        answer({message});
        EXPECT_EQ(editor.exit_status(), status);
    }
}

TEST_F(Editor, FailedSaveKeepsTheOldMenu) {
    const std::string before = contents_of("PELMSUB1.CFF");
    const auto files = names_in(".");
    Process& editor = open_editor();
    editor.limit_file_size(100);
    make_an_edit();
    display().press("f s");
    answer({"Editor File Access   !!  E R R O R  !!", "Ckeck Your Tolvane Files and Directories."});

    EXPECT_EQ(editor.exit_status(), 4);
    EXPECT_EQ(contents_of("PELMSUB1.CFF"), before);
    EXPECT_EQ(names_in("."), files);
}

TEST_F(Editor, BeingKilledInTheMiddleOfASaveKeepsTheOldMenu) {
    const std::string before = contents_of("PELMSUB1.CFF");
    const auto files = names_in(".");
    display();
    // Started through the terminal instead of start(), this editor dies of SIGXFSZ, while the one
    // in the test above outlives the same limit and reports status 4.
    Process& doomed = terminal.start(kCommand);  // the size limit kills it in mid-write
    await_editor();
    doomed.limit_file_size(100);
    make_an_edit();
    display().press("f s");
    EXPECT_EQ(doomed.exit_status(), 128 + SIGXFSZ);
    EXPECT_EQ(contents_of("PELMSUB1.CFF"), before);

    Process& editor = open_editor();
    make_an_edit();
    save_and_quit(editor);
    EXPECT_EQ(names_in("."), files) << "the next save clears the draft away";
}

}  // namespace
}  // namespace test
