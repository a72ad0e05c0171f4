// All four real programs together, as a user meets them.
#include "tests/driver/system_test.h"

namespace test {
namespace {

// Runs the start program with the real menu, which opens its window on a display while the other
// programs use the terminal. A test starts the system, works the menu by keys or clicks, waits
// after each item for the menu and the report, and closes the system at the end.
class WholeSystem : public SystemTest {
protected:
    Process& start_system(const std::string& menu = "Main") {
        // Called for its effect: the display must be up before the system starts, since a menu
        // without one ends with code 5.
        display();
        fill_users_screen();
        std::filesystem::create_directory("elsewhere");
        // Starting from another directory makes the system rely on the path it is given.
        Process& running = start({"--chdir=elsewhere", "../TLSTART.EXE", system.path()});
        await_menu(menu);
        return running;
    }

    void close_system(Process& running) {
        // The y answers the question that follows x; with confirmation turned off, x alone is
        // enough.
        display().press("x y");
        EXPECT_EQ(running.exit_status(), 0);
        expect_users_screen_back();
    }

    void await_menu_after(const std::string& command, int code) {
        await_menu();
        terminal.await("End of Program Run For ...\n" + command);
        terminal.await("Program Return Code = " + std::to_string(code) + "\n");
    }
};

TEST_F(WholeSystem, OneJourneyThroughAllFourPrograms) {
    const std::string command = system.path() + "/tools/greet \"dear user\"";
    // The file is written to the current directory and later read from tools, which shows that the
    // item ran in its own directory.
    write_script("tools/greet", R"(read -r line; echo "$1, $line" >greeting)");
    setenv("PS1", "ready>", 1);
    Process& running = start_system();
    EXPECT_EQ(display().window_title(), "Tolvane Pelmorin System");

    display().press("e y");
    await_editor();
    display().press("f m Return e a BackSpace 5 Return");
    display().type("Greeting");
    display().press("Return Return");
    display().type(command);
    display().press("Return Return Return Escape f s Return q y");
    await_menu_after("TLEDIT.EXE TLE220EDIT", 0);

    // This line must not reach the item: greet reads one line, and the greeting has to end in
    // hello.
    terminal.type("typed while the window is up\n");
    const Place item = display().await("Greeting", Font::kMenu);
    display().click(item);
    display().click(item);
    answer({"Greeting"}, "y");
    terminal.await("Max Pages In Paging File");
    terminal.type("hello\n");
    await_menu_after(system.path(), 0);
    EXPECT_EQ(contents_of("tools/greeting"), "dear user, hello\n");

    display().press("i y");
    terminal.await("[  Press Escape To Exit  ]");
    terminal.type(kEscape);
    await_menu_after("TLINFO.EXE TLI100INFO", 0);

    display().press("p y");
    terminal.await("ready>");
    terminal.type("exit 4\n");
    await_menu_after("/bin/sh", 4);

    // The choice made here outlives the session, since the next start opens with Sub #3.
    display().press("f d Return Return");
    close_system(running);
    close_system(start_system("Sub #3"));
}

TEST_F(WholeSystem, ShippedItemsRun) {
    turn_confirmation_off();
    Process& running = start_system();
    // The number of Down keys picks the item. These three wait for Enter and return to the menu,
    // while the first item, run after the loop, opens a shell.
    for (const char* keys :
         {"Tab Down Return", "Tab Down Down Return", "Tab Down Down Down Return"}) {
        display().press(keys);
        terminal.await("\n\nPress Enter");
        terminal.type("\n");
        await_menu_after("/bin/sh", 0);
    }
    display().press("Tab Return");
    terminal.await("Max Pages In Paging File");
    terminal.type("exit 9\n");
    await_menu_after("/bin/bash", 9);
    display().press("x");
    EXPECT_EQ(running.exit_status(), 0);
}

TEST_F(WholeSystem, CtrlCEndsTheItemHoweverOftenItIsPressed) {
    write_script("hang", "echo hanging; exec sleep 99");
    write_menu("PELMMAIN.CFF", {{"Hang", "hang"}});
    Process& running = start_system();
    display().press("Tab Return y");
    terminal.await("hanging");
    // Ctrl-C is typed until the menu opens its second window. Some presses can arrive when the
    // item is already dead, and these must not end the system either.
    ASSERT_TRUE(eventually([&] {
        terminal.type("\x03");
        return display().windows_opened() > 1;
    }));
    await_menu();
    close_system(running);
}

TEST_F(WholeSystem, RandomBytesInTheDataFilesDoNoHarm) {
    // Fixed seeds give the same bytes on each run, so a failure can be repeated.
    for (unsigned seed = 0; seed < 3; ++seed) {
        write_file("PELMMAIN.CFF", "slh!" + noise(5000, seed));
        write_file("TLCFG.CFG", noise(200, seed));
        write_file("tlsys.cfg", noise(2000, seed));
        Process& running = start_system();
        display().press("Tab End Return");
        answer({"! Access Error !  The Selected Program Item"});
        close_system(running);
    }
}

TEST_F(WholeSystem, EndsWhenTheDisplayGoesAway) {
    Process& running = start_system();
    lose_display();
    // The menu fails with 5, which is shown on the terminal, and the start program turns this into
    // its own status 1.
    EXPECT_EQ(running.exit_status(), 1);
    EXPECT_THAT(terminal.text(), HasSubstr("Program Return Code = 5"));
    EXPECT_TRUE(terminal.in_normal_mode());
}

TEST_F(WholeSystem, EndsWhenTheTerminalHangsUp) {
    Process& running = start_system();
    terminal.hang_up();
    // This is 128 plus SIGHUP, which is 1. The window has to go as well, so the menu may not
    // outlive the system.
    EXPECT_EQ(running.exit_status(), 129);
    display().await_gone("Close And Exit", Font::kMenu);
}

TEST_F(WholeSystem, EndsWithNeitherDisplayNorTerminal) {
    // With no terminal and the output thrown away, the report has to arrive on the error stream.
    EXPECT_EQ(start({"sh", "-c", "./TLSTART.EXE . </dev/null >/dev/null 2>errors"}).exit_status(),
              1);
    EXPECT_EQ(contents_of("errors"), "!! ERROR !!  on program return.\nProgram Return Code = 5\n");
}

TEST_F(WholeSystem, InstallingAgainKeepsAllThatIsTheUsers) {
    const std::set<std::string> ours{"TL300.EXE", "TLEDIT.EXE", "TLINFO.EXE", "TLSTART.EXE",
                                     "TOLVANE.TXT"};
    // The installer has to recognise this file in lower case, or a second one in capitals would
    // appear and the list of names would differ.
    std::filesystem::rename("PELMMAIN.CFF", "pelmmain.cff");
    const auto names = names_in(".");
    // Five of the 14 files are replaced by an installation; the other nine must keep the text
    // written below.
    ASSERT_EQ(names.size(), 14U);
    for (const std::string& name : names) {
        write_file(name, "changed");
        std::filesystem::last_write_time(name, {});
    }

    install_into(system.path());
    EXPECT_EQ(names_in("."), names);
    for (const std::string& name : names) {
        EXPECT_EQ(contents_of(name) == "changed", !ours.contains(name)) << name;
    }
}

}  // namespace
}  // namespace test
