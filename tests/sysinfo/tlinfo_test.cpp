/*
 * Checks the information program through its screen, its clock, its keys and its exit status. Most
 * tests run the real program on a terminal; InfoFigures instead fills the screen within the test
 * process, to choose figures that the host would not supply. Whichever way the program ends after
 * drawing on the user's screen, that screen has to come back, so a test fills it first and
 * compares it afterwards.
 */
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/screen_painter.h"
#include "sysinfo/information_screen.h"
#include "tests/driver/system_test.h"

namespace test {
namespace {

class Info : public SystemTest {
protected:
    Process& open_info() {
        fill_users_screen();
        Process& info = start({"./TLINFO.EXE", "TLI100INFO", "ignored"});
        // This corner occurs only in the last row, so the frame is complete when it arrives.
        terminal.await("═╝");
        return info;
    }

    // Stretches of one colour, as counts and digits: "2x3 1xF".
    static std::string runs(const std::string& digits) {
        std::string text;
        for (std::size_t at = 0; at < digits.size();) {
            // The search finds nothing in the last stretch, and min turns that into the end of the
            // text. For "33F" the first stretch ends at 2 and gives 2x3; the second ends at 3 and
            // gives 1xF.
            const std::size_t end =
                std::min(digits.find_first_not_of(digits[at], at), digits.size());
            text += (at > 0 ? " " : "") + std::to_string(end - at) + "x" + digits[at];
            at = end;
        }
        return text;
    }
};

// A regular expression, once HOST, GROUP and USER are filled in.
constexpr std::string_view kScreen =
    R"(╔════════════════════════════ Tolvane Ver. 1.5.5 ══════════════════════════════╗
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░┌────────────────────────────────────────────────────────────────┐░░░░░░║
║░░░░░░│      T O L V A N E    S Y S T E M   I N F O R M A T I O N      │░░░░░░║
║░░░░░░└────────────────────────────────────────────────────────────────┘░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░┌───────────────── Current System Information ───────────────────┐░░░░░░║
║░░░░░░│                                                                │░░░░░░║
║░░░░░░│   Current Date And Current Time : ... ... .. ..:..:.. ....     │░░░░░░║
║░░░░░░│                                                                │░░░░░░║
║░░░░░░│                     System Base Infromation                    │░░░░░░║
║░░░░░░│ Host Name = HOST.*
║░░░░░░│ User's Group ID = GROUP +│░░░░░░║
║░░░░░░│ User's ID = USER +│░░░░░░║
║░░░░░░│                                                                │░░░░░░║
║░░░░░░│                                                                │░░░░░░║
║░░░░░░│                   Available System's Memory                    │░░░░░░║
║░░░░░░│ Physical Memory = [0-9 ]{8}mb     Number Of Pages = [0-9 ]{12}│░░░░░░║
║░░░░░░│ Virtual Memory = [0-9 ]{8}mb      Maximun Pages = [0-9 ]{14}│░░░░░░║
║░░░░░░│                                                                │░░░░░░║
║░░░░░░│                  \[  Press Escape To Exit  \]                    │░░░░░░║
║░░░░░░│                                                                │░░░░░░║
║░░░░░░└────────────────────────────────────────────────────────────────┘░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
╚══════════════════════════════════════════════════════════════════════════════╝)";

TEST_F(Info, ScreenIsRightCellForCell) {
    std::string host;
    std::ifstream("/proc/sys/kernel/hostname") >> host;
    std::string expected(kScreen);
    // The pattern goes on with .* after the name, so its first 48 characters are enough.
    expected.replace(expected.find("HOST"), 4, host.substr(0, 48));
    expected.replace(expected.find("GROUP"), 5, std::to_string(getgid()));
    expected.replace(expected.find("USER"), 4, std::to_string(getuid()));

    open_info();
    EXPECT_THAT(terminal.text(), testing::MatchesRegex(expected));
    // The cursor may be hidden by output that comes after the last corner.
    EXPECT_TRUE(eventually([&] { return !terminal.cursor_visible(); }));

    const std::string black = "1x3 78x0 1x3";
    // Each entry has the row, its foreground and its background. The stretches cover 80 columns,
    // as in row 0 with 29 + 20 + 31, so a colour that is off by one cell changes two counts.
    const std::vector<std::tuple<int, std::string, std::string>> rows{
        {0, "29x0 20xF 31x0", "29x3 20x4 31x3"},
        {1, "1x0 78xF 1x0", black},
        {2, "1x0 78xF 1x0", "1x3 6x0 66x1 6x0 1x3"},
        {3, "1x0 8xF 62x0 8xF 1x0", "1x3 6x0 2x1 62x3 2x1 6x0 1x3"},
        {6, "1x0 6xF 18xE 28xF 20xE 6xF 1x0", black},
        {8, "1x0 6xF 4xE 31xF 31xE 6xF 1x0", black},
        {10, "1x0 6xF 22xE 23x3 21xE 6xF 1x0", black},
        {16, "1x0 6xF 20xE 25x2 21xE 6xF 1x0", black},
        {20, "1x0 6xF 66xE 6xF 1x0", black},
        {24, "80x0", "80x3"},
    };
    for (const auto& [row, foreground, background] : rows) {
        EXPECT_EQ(runs(terminal.colors(row).first), foreground) << row;
        EXPECT_EQ(runs(terminal.colors(row).second), background) << row;
    }
}

// The name starts at column 21, which leaves room for 59 of its 61 letters; the other two land at
// the start of the next row, over its border. One byte less than a mebibyte is 0 mb and stays
// blank, while 20 GiB show as 20480. The info left at its defaults gives 4294967295, all 32 bits
// set.
TEST(InfoFigures, ZeroIsBlankAndNothingWrapsOrIsCut) {
    dos::textmode();
    tlinfo::Set_screen({.host_name = std::string(61, 'h'),
                        .group = 1,
                        .user = 2,
                        .physical_mem = (1 << 20) - 1,
                        .virtual_mem = 20ULL << 30,
                        .info = {}});
    Terminal terminal;
    terminal.print(dos::ScreenPainter().changes(dos::ScreenRetrieve(), {}, {25, 80}));

    for (const char* part : {"hhhh\nhh░░░░░│", "Physical Memory =         mb",
                             "Virtual Memory = 20480   mb", "Maximun Pages = 4294967295"}) {
        EXPECT_THAT(terminal.text(), HasSubstr(part));
    }
}

TEST_F(Info, ClockTicksWithLittleOutputUntilEscapeOnly) {
    Process& info = open_info();
    // Three of these keys begin with the escape byte, and none of them may close the program.
    terminal.type("a\r\x1bOP\x1b[A\x1b[15~");
    for (int tick = 0; tick < 2; ++tick) {
        // Output is dropped at the start of each turn, so the size checked below is that of the
        // second tick alone.
        terminal.take_output();
        const std::string before = terminal.text();
        ASSERT_TRUE(eventually([&] { return terminal.text() != before; }));
        ASSERT_THAT(terminal.text(), HasSubstr("Current Date And Current Time"));
    }
    // A full screen has 2000 cells, so fewer than 200 bytes means that just the changed ones are
    // sent.
    EXPECT_LT(terminal.take_output().size(), 200U);

    terminal.type(kEscape);
    EXPECT_EQ(info.exit_status(), 0);
    expect_users_screen_back();
}

TEST_F(Info, SignalStillPutsTheTerminalBack) {
    // The status follows the shell's custom of 128 plus the signal number, for example 143 for
    // SIGTERM.
    for (const int signal : {SIGINT, SIGTERM, SIGABRT}) {
        Process& info = open_info();
        kill(info.id(), signal);
        EXPECT_EQ(info.exit_status(), 128 + signal);
        expect_users_screen_back();
    }
}

TEST_F(Info, EndOfInputAndHangUpActAsEscape) {
    // The input is at its end from the start and the output is closed, yet the program must finish
    // with success and not wait for a key.
    EXPECT_EQ(start({"sh", "-c", "./TLINFO.EXE TLI100INFO </dev/null >&-"}).exit_status(), 0);

    Process& info = open_info();
    terminal.hang_up();
    // A hang-up counts as an ordinary end here, not as 128 plus a signal number.
    EXPECT_EQ(info.exit_status(), 0);
}

TEST_F(Info, ErrorScreensGiveTheirStatusAndPutTheScreenBack) {
    const std::string banner =
        "Tlinfo Ver. 1.0. Designed By The Tolvane Project\n\n"
        "For Use With Tolvane Pelmorin System Version 1.5.5\n";
    // The link id has to match exactly, in capitals and with nothing added. One further argument
    // is accepted, as open_info shows, but two are refused.
    for (Words command :
         {Words{}, {""}, {"TLI100INFO!"}, {"tli100info"}, {"TLI100INFO", "a", "b"}}) {
        command.insert(command.begin(), "./TLINFO.EXE");
        EXPECT_EQ(
            status_after_report(
                command, banner + "!! Error !! ... In Tlinfo.exe, Infromation Display Program.\n"
                                  "Invalid Chain Link Id.  Use Tlstart.exe to run this Program.\n\n"
                                  "Press Escape to continue ...."),
            2);
    }
    // With this name blocked the program cannot open its file, which gives status 1 where a wrong
    // link id gives 2.
    block_name("pels.tmp");
    fill_users_screen();
    Process& info = start({"./TLINFO.EXE", "TLI100INFO"});
    terminal.await(banner + "File Access  !! Error !!  in Tlinfo.exe\n");
    terminal.type(kEscape);
    EXPECT_EQ(info.exit_status(), 1);
    expect_users_screen_back();
}

}  // namespace
}  // namespace test
