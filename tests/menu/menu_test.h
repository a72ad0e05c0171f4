// The fixture for tests that drive the real TL300.EXE.
#pragma once

#include "tests/driver/system_test.h"

namespace test {

class Menu : public SystemTest {
protected:
    static constexpr Place kEditButton{100, 228};
    static constexpr Place kCloseButton{450, 370};
    static constexpr Place row(int shown) { return {400, 160 + 15 * shown}; }

    Menu() {
        std::vector<Item> items;
        for (int item = 1; item <= 28; ++item) {
            const std::string number = std::to_string(item);
            items.push_back({"Item " + number + " & co.", "/bin/echo " + number});
        }
        write_menu("PELMMAIN.CFF", items);
    }

    // `environment` is what `env` takes before a command.
    Process& open_menu(Words environment = {}) {
        display();
        environment.insert(environment.end(), {"./TL300.EXE", "TLM155MAIN"});
        Process& menu = start(environment);
        await_menu();
        return menu;
    }

    static void expect_launch(Process& menu, const std::string& command,
                              const std::string& link_id = "TLM155MAIN") {
        EXPECT_EQ(menu.exit_status(), 0);
        EXPECT_EQ(contents_of("TL300LCH.CFG"), launch_file(command, link_id));
    }

    void await_picture(const Frame& picture) {
        // The rows with the memory figures are left out.
        EXPECT_TRUE(eventually([&] { return display().frame().same_as(picture, 16, 466); }));
    }
};

}  // namespace test
