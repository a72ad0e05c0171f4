// The pass loop, with a script in the menu's place that leaves the records which a test lines up.
#include <sys/stat.h>

#include <csignal>

#include "tests/driver/system_test.h"

namespace test {
namespace {

constexpr const char* kCtrlZ = "\x1a";

// Replaces the menu by a script that logs its argument, waits for a line if the file pause exists,
// and moves the first file in next/ to TL300LCH.CFG. A test lines up records, starts the system,
// and then reads the log or the terminal to see what became of them.
class Pass : public SystemTest {
protected:
    Pass() {
        // The path is absolute because the scripts that write to the log run in different
        // directories.
        setenv("LOG", (system.path() + "/log").c_str(), 1);
        write_script("TL300.EXE", R"(
            echo "menu $1" >>"$LOG"
            if [ -e pause ]; then read -r line; fi
            set -- next/*
            mv "$1" TL300LCH.CFG)");
    }

    // The exit marker follows the last.
    static void line_up(Words commands, const std::string& link_id = "TLM155MAIN") {
        // The text after the marker checks that a command which merely begins with it ends the
        // system too.
        commands.push_back(kExitMarker + " and more");
        for (char order = 'a'; const std::string& command : commands) {
            write_file(std::string("next/") + order++, launch_file(command, link_id));
        }
    }

    Process& start_system() {
        fill_users_screen();
        return start({"./TLSTART.EXE", system.path()});
    }
};

TEST_F(Pass, CommandsRunFromTheirDirectoriesAndPassesFromTheSystemDirectory) {
    const std::string note = R"(echo "${0##*/} in ${PWD##*/}: $*" >>"$LOG")";
    for (const char* name : {"TLLHWS.COM", "v1.2/my tool", "drive/root.exe"})
        write_script(name, note);
    // This one would be logged if the hook were looked up in the directory of the command that ran
    // last.
    write_script("v1.2/TLLHWS.COM", "echo the wrong one >>\"$LOG\"");
    setenv("TOLVANE_DRIVE_D", (system.path() + "/drive").c_str(), 1);
    // The program name may contain a blank, and a slash right after .EXE begins the arguments. The
    // last command has no full path, so it runs in the system directory and not in v1.2.
    line_up({system.path() + "/v1.2/my tool /a b.c", "D:\\ROOT.EXE/B", "v1.2/my tool"},
            "TLM155SUB1");

    const std::string name = std::filesystem::path(system.path()).filename();
    // The path is relative to drive, not to the system directory, so it has to be resolved before
    // the program changes directory.
    EXPECT_EQ(start({"--chdir=drive", "../TLSTART.EXE", "../../" + name}).exit_status(), 0);

    const std::string hook = "TLLHWS.COM in " + name + ": \n";
    // The hook runs before each menu and before each command. The first menu gets TLM155MAIN,
    // later ones the link id from the record just used.
    const std::string back = hook + "menu TLM155SUB1\n";
    EXPECT_EQ(contents_of("log"), hook + "menu TLM155MAIN\n" + hook + "my tool in v1.2: /a b.c\n" +
                                      back + hook + "root.exe in drive: /B\n" + back + hook +
                                      "my tool in " + name + ": \n" + back);
}

TEST_F(Pass, SubMenuCommandsSwitchButTheMainOneIsOrdinary) {
    // A record left from an earlier run must be neither run nor asked for its link id: the log
    // starts with the main menu and has no stale in it.
    write_file("TL300LCH.CFG", launch_file("/bin/sh -c 'echo stale >>log'", "NO SUCH ID"));
    // The first record switches straight to SUB2. The second runs TL300.EXE as a plain command,
    // which logs MAIN and fetches the third record; the menu of the next pass, SUB3, then replaces
    // that one with the exit marker, so it never runs.
    line_up({"TL300.EXE TLM155SUB2 and more", "TL300.EXE TLM155MAIN", "overwritten"}, "TLM155SUB3");

    EXPECT_EQ(start_system().exit_status(), 0);
    EXPECT_EQ(contents_of("log"),
              "menu TLM155MAIN\nmenu TLM155SUB2\nmenu TLM155MAIN\nmenu TLM155SUB3\n");
}

TEST_F(Pass, ScreensTellWhatIsLoadedAndHowItEnded) {
    const std::string dashes = std::string(72, '-') + "\n\n";
    const std::string loading = "Tlstart ... Program Loading In Process For ...";
    const std::string command = "/bin/sh -c 'read line; exit 3'";
    // Makes the menu wait for a line, which holds each loading screen still until the test has
    // read it.
    write_file("pause", "");
    line_up({command, "/no/such.exe"}, "TLM155SUB2");
    start_system();

    terminal.await(
        "Tlstart Version 2.0 Program Loader. Designed By The Tolvane Project\n"
        "Designed For The Tolvane Pelmorin System Version 1.5.5 RDZ.\n" +
        loading + "\nTolvane Main Pelmorin System  ( Main Operation )");
    // The first loading screen has no memory figures; the later ones do.
    EXPECT_THAT(terminal.text(), Not(HasSubstr("Memory")));
    terminal.type("\n");

    terminal.await(
        "Tlstart ... Exit From Tolvane Main Pelmorin System ... ( Main Operation )\n\n"
        "No Error on program return.\nProgram Return Code = 0\n" +
        dashes + loading + ".\n" + command + "\n\n___System's Memory Status____\n");
    terminal.await("Max Pages In Paging File = ");
    // The figure is in hexadecimal and must not begin with 0, so a value of zero fails.
    EXPECT_THAT(terminal.text(), testing::ContainsRegex("Physical Memory = [1-9a-f][0-9a-f]*\n"));
    // This line goes to the command, whose read was waiting for it before exit 3.
    terminal.type("\n");

    terminal.await(
        "Tlstart Ver. 2.0. Designed By The Tolvane Project\n\nEnd of Program Run For ...\n" +
        command + "\n\n!! ERROR !!  on program return.\nProgram Return Code = 3\n" + dashes +
        loading + "\nTolvane Main Pelmorin System  ( Sub#2 Operation )\n\n___System's");
    terminal.type("\n");
    // A program that cannot be started is reported with -1.
    terminal.await("Program Return Code = -1\n");
}

TEST_F(Pass, FailedMenuEndsTheSystemWithItsCodeLeftToRead) {
    write_script("TL300.EXE", "exit 7");
    // The menu's own code is not passed on: the start program returns 1 and leaves the 7 as text
    // on the user's screen.
    EXPECT_EQ(start({"./TLSTART.EXE", "."}).exit_status(), 1);
    EXPECT_EQ(terminal.text(), "!! ERROR !!  on program return.\nProgram Return Code = 7");
}

TEST_F(Pass, DamagedRecordIsNeverRun) {
    write_script("note", "touch ran");
    // If the command in this shortened record were run, the file ran would appear.
    write_file("next/a", launch_file("note").substr(0, 100));
    Process& system_run = start_system();
    terminal.await("Cannot find the File ... Tl300lch.cfg");
    terminal.type(kEscape);
    EXPECT_EQ(system_run.exit_status(), 1);
    EXPECT_FALSE(std::filesystem::exists("ran"));
    expect_users_screen_back();
}

// Runs programs that take over the terminal, stop themselves or die of a signal, and checks after
// each that the next loading screen is intact and the system ends normally. A death by signal is
// reported as 128 plus its number, so SIGKILL gives 137, SIGINT 130 and SIGSEGV 139.
TEST_F(Pass, NoProgramCanSpoilTheTerminalOrEndTheSystem) {
    struct Case {
        std::string command;
        std::string shows;
        std::string keys;
        int code;
    };
    write_file("long text", "Page one" + std::string(99, '\n'));
    setenv("PS1", "ready>", 1);
    // Options from the user's environment could change how less shows the text or when it quits.
    unsetenv("LESS");
    // The word sleeping is put together by tr because the loading screen shows the command itself,
    // and the test must wait for the program's output. The last case leaves raw mode, a hidden
    // cursor, the line-drawing character set and a scroll region of rows 5 to 9 behind, and dies
    // without tidying up.
    const std::vector<Case> cases{
        {"/usr/bin/less '" + system.path() + "/long text'", "Page one", "q", 0},
        {"/bin/sh", "ready>", "exit 5\n", 5},
        {"/bin/bash --norc", "ready>", "suspend\nexit 6\n", 6},
        {"/bin/sh -i", "ready>", "kill -KILL $$\n", 137},
        {"/bin/sh -c 'echo sleep ing | tr -d \" \"; exec sleep 99'", "sleeping", "\x03", 130},
        {R"(/bin/sh -c 'stty raw -echo; printf "\033[?25l\033(0\033[5;9r"; kill -SEGV $$')", "", "",
         139},
    };
    write_file("pause", "");
    for (const auto& [command, shows, keys, code] : cases) {
        SCOPED_TRACE(command);
        line_up({command});
        Process& system_run = start_system();
        terminal.await("( Main Operation )");
        terminal.type("\n");
        terminal.await(shows);
        terminal.type(keys);
        // The text is awaited as one piece, so a character set or scroll region left over from the
        // program would spoil the match.
        terminal.await("Program Return Code = " + std::to_string(code) + "\n" +
                       std::string(72, '-') +
                       "\n\nTlstart ... Program Loading In Process For ...\n");
        EXPECT_TRUE(terminal.in_normal_mode());
        terminal.type("\n");
        EXPECT_EQ(system_run.exit_status(), 0);
        expect_users_screen_back();
    }
}

TEST_F(Pass, BeingEndedTakesTheChildAlongAndPutsTheScreenBack) {
    write_script("TL300.EXE", "trap 'echo hung up >log; exit' HUP; echo waiting; read -r line");
    Process& system_run = start_system();
    terminal.await("waiting");
    kill(system_run.id(), SIGTERM);
    EXPECT_EQ(system_run.exit_status(), 128 + SIGTERM);
    // The child writes its log in its own time, perhaps after the system has already ended.
    EXPECT_TRUE(eventually([] { return contents_of("log") == "hung up\n"; }));
    expect_users_screen_back();
}

TEST_F(Pass, StoppedProgramIsContinuedIfNoShellCouldDoIt) {
    // Like top, it answers Ctrl-Z by stopping itself in a way that always works.
    write_script("monitor", "trap 'kill -STOP $$; exit 3' TSTP; echo watching; read -r line");
    // A shell running a script has no job control, so it will not continue a stopped child.
    write_script("shell", R"(eval "$1")");
    write_file("pause", "");
    // In the third case the shell stops itself first, so watching appears only once it has been
    // continued, and Ctrl-Z then calls for a second time.
    for (const char* command :
         {"monitor", "shell './monitor; exit $?'", "shell 'kill -STOP $$; ./monitor'"}) {
        SCOPED_TRACE(command);
        line_up({command});
        Process& system_run = start_system();
        terminal.await("( Main Operation )");
        terminal.type("\n");
        terminal.await("watching");
        terminal.type(kCtrlZ);
        terminal.await("Program Return Code = 3\n");
        terminal.type("\n");
        EXPECT_EQ(system_run.exit_status(), 0);
    }
}

// The system as a job of the user's own shell.
class Job : public Pass {
protected:
    Job() {
        // Opening a pipe for reading blocks until there is a writer, so work runs until a test
        // writes to the gate.
        mkfifo("gate", S_IRWXU);
        write_script("work", "echo working; read -r line <gate");
        write_script("caller",
                     "trap 'echo caller hung up >>log' HUP; ./TLSTART.EXE .; echo went on");
        start({"PS1=user>", "bash", "--norc"});
        terminal.await("user>");
    }

    void enter(const std::string& line, std::string_view awaited) {
        terminal.type(line + "\n");
        terminal.await(awaited);
    }

    void suspend_at_work() {
        line_up({"work"});
        enter("./TLSTART.EXE .", "working");
        terminal.type(kCtrlZ);
        terminal.await("Stopped");
    }

    // The shell works out the sums, so 42 done cannot come from the echo of the typed line. The
    // second sum shows that the shell still gets its input, and the last check that the job
    // neither switched to the alternate screen nor printed a report.
    void expect_shell_undisturbed_by(const std::string& line) {
        terminal.take_output();
        enter(line + "; echo $((6 * 7)) done", "42 done");
        enter("echo $((7 * 7)) done", "49 done");
        EXPECT_THAT(terminal.take_output(), Not(testing::ContainsRegex("\\[\\?1049|Return Code")));
    }
};

TEST_F(Job, InTheBackgroundItWaitsForTheTerminal) {
    suspend_at_work();
    write_file("pause", "");
    // When work has ended, the system needs the terminal and stops. That change of state also lets
    // wait return, and fg then brings the report.
    expect_shell_undisturbed_by("bg; echo >gate; wait %1");
    enter("fg", "End of Program Run For ...\nwork\n\nNo Error on program return.");
}

TEST_F(Job, EndedInTheBackgroundItLeavesTheTerminalAlone) {
    suspend_at_work();
    expect_shell_undisturbed_by("bg; kill %1; wait %1");
}

TEST_F(Job, OutlivingItsCallerItLeavesTheTerminalAlone) {
    line_up({"work", "last"});
    write_script("last", "echo >ended");
    write_script("hasty", "echo $$ >id; ./TLSTART.EXE .; exit");
    enter("./hasty", "working");
    // SIGKILL gives the calling script no chance to pass anything on to the system it started.
    kill(std::stoi(contents_of("id")), SIGKILL);
    terminal.await("Killed");
    // The file ended is made by the second record, so the system has gone on through its passes
    // without the terminal.
    expect_shell_undisturbed_by("echo >gate; until [ -e ended ]; do sleep 0.01; done");
}

TEST_F(Job, TerminalIsTakenBackFromAKilledShell) {
    write_file("pause", "");
    // A killed shell leaves the terminal assigned to its own process group. In the second case the
    // outer shell expands $$ to its own number, and the sleep outlives it in the foreground; in
    // the third another shell stands between it and the system.
    for (const auto& [command, line] :
         {std::pair{"/bin/sh -i", "kill -KILL $$"},
          {"/bin/sh -i", R"(true | sh -c "kill -KILL $$; exec sleep 9")"},
          {"/bin/sh -c 'sh -i; exit $?'", "kill -KILL $$"}}) {
        SCOPED_TRACE(std::string(command) + ": " + line);
        line_up({command});
        // The quotes split the prompt so that the echo of this line does not contain ready>.
        enter("PS1='ready''>' ./TLSTART.EXE .", "( Main Operation )");
        enter("", "ready>");
        enter(line, "Program Return Code = 137\n");
        enter("", "user>");
    }
}

TEST_F(Job, BeingEndedHangsUpOnTheRunningItemAndOnNothingElse) {
    mkfifo("own gate", S_IRWXU);
    // The parent of this script is the system, whose number the test needs for the kill. The part
    // in the background outlives its item and must survive the hang-up of the next one.
    write_script("earlier", "echo $PPID >id; (read -r line <'own gate'; echo kept >>log) &");
    write_script("pager",
                 "stty raw; trap 'sleep 0.1; echo pager hung up >>log; exit' HUP\n"
                 "echo paging; read -r line </dev/tty");
    line_up({"earlier", "work | ./pager"});
    enter("./caller", "paging");
    kill(std::stoi(contents_of("id")), SIGTERM);
    terminal.await("went on");
    // The pager logs 0.1 seconds after its signal, so its line is here only if the system waited
    // for it. The caller's trap has written nothing.
    EXPECT_EQ(contents_of("log"), "menu TLM155MAIN\nmenu TLM155MAIN\npager hung up\n");

    enter("echo >'own gate'; until grep kept log; do sleep 0.01; done", "\nkept\n");
}

}  // namespace
}  // namespace test
