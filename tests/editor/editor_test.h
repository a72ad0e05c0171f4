// The fixture for tests that drive the real TLEDIT.EXE.
#pragma once

#include "tests/driver/system_test.h"

namespace test {

class Editor : public SystemTest {
protected:
    const Words kCommand{"./TLEDIT.EXE", "TLE220EDIT"};
    const Words kUnsaved{"Changes Have Been Detected In The Active",
                         "Op-File, These Changes Have Not Been Saved To Disk",
                         "( Save Active Op-File To Disk ? )"};
    const Words kSaved{"The Active Operational File Listed In The",
                       "Status Line Below Has Been Saved To Disk"};

    Process& open_editor() {
        display();
        Process& editor = start(kCommand);
        await_editor();
        return editor;
    }

    // Leaves an unsaved name in item 1 of Sub #1, and the main screen up.
    void make_an_edit() { display().press("f 1 Return e 1 Return e 2 n e w Return Return Escape"); }

    void await_dialog(const std::string& caption) { display().await(caption, Font::kBuiltIn); }
    void await_status(const std::string& text) { display().await(text, Font::kStatus); }

    // Menu titles and captions hold these words too, so a button is found by its place.
    void click_button(int x) { display().click({x + 30, 310}); }

    void save_and_quit(Process& editor) {
        display().press("f s");
        answer(kSaved, "Return q y");
        EXPECT_EQ(editor.exit_status(), 0);
    }
};

}  // namespace test
