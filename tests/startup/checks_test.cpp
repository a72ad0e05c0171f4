/*
 * Runs the start program with wrong arguments, with a request for help and with files missing, and
 * compares the report on the screen and the exit status. The helpers build the expected text from
 * the outside in: missing() wraps a file name in the wording for file errors, and report() adds
 * the banner and the closing prompt.
 */
#include "tests/driver/system_test.h"

namespace test {
namespace {

using Checks = SystemTest;

std::string report(const std::string& lines) {
    return "Tlstart Ver. 2.0. Designed By The Tolvane Project\n\n" + lines +
           "\n\nPress Escape to continue ....";
}

std::string missing(const std::string& name) {
    return report(
        "File Access  !! Error !!  in Tlstart Pelmorin System Start Up Program.\n"
        "Cannot find the File ... " +
        name +
        "\n\nCheck the Tolvane Files and Directory, and ensure they are correct.\n"
        "Read the Tolvane documentation files for more detailed information ...");
}

const std::string kBadCommandLine = report(
    "!! Error !! ... in Tlstart Pelmorin System Start Up Program.\n"
    "Invalid Command Line Paramerters ......");

TEST_F(Checks, BadCommandLineFails) {
    // A dot and 127 slashes make 128 characters, one more than the path of 127 that
    // FirstMissingOrUnreadableFileIsNamed uses successfully.
    for (Words command : {Words{}, {""}, {".", "."}, {"." + std::string(127, '/')}, {"  "}}) {
        command.insert(command.begin(), "./TLSTART.EXE");
        EXPECT_EQ(status_after_report(command, kBadCommandLine), 1);
    }
    // The path counts up to its blank, so the message left on the terminal names /no/such.
    EXPECT_EQ(status_after_report({"./TLSTART.EXE", "/no/such place"}, kBadCommandLine), 1);
    EXPECT_EQ(terminal.text(), "/no/such: No such file or directory");
}

TEST_F(Checks, HelpSucceedsAndPutsTheScreenBack) {
    fill_users_screen();
    Process& help = start({"./TLSTART.EXE", "/?"});
    terminal.await(
        "Tlstart Version 2.0. Designed For Tolvane Pelmorin\n"
        "System Version 1.5.5 Rdz. ( Start Up Program Only )\n\n"
        "Syntax: [ tlstart {Path} ] - The Complete Path To The Tolvane Directory.\n"
        "      : [ tlstart {/?} ] - Displays This Help Information.\n\n"
        "Press Escape to continue ....");
    terminal.type(kEscape);
    EXPECT_EQ(help.exit_status(), 0);
    expect_users_screen_back();

    // With this name blocked the program cannot open its file, and even a request for help ends in
    // an error.
    block_name("pels.tmp");
    EXPECT_EQ(status_after_report({"./TLSTART.EXE", "/?"},
                                  report("Drive Access !! Error !! ... in Tlstart.\n"
                                         "File Opening Operation Failed ......")),
              1);
}

TEST_F(Checks, FirstMissingOrUnreadableFileIsNamed) {
    const Words command{"./TLSTART.EXE", "." + std::string(126, '/')};
    // A launch record cut to 199 bytes is reported just like one that does not exist.
    write_file("TL300LCH.CFG", launch_file("").substr(0, 199));
    EXPECT_EQ(status_after_report(command, missing("Tl300lch.cfg")), 1);

    // The names run against the order of the checks, so each removal makes an earlier file the
    // first one missing and changes the report. The shortened record is still there, yet
    // Tllhws.com is named first: the program looks for the files before it judges the record.
    for (const char* name : {"Tllhws.com", "Tledit.cfg", "Pelmsub3.cff", "Pelmsub2.cff",
                             "Pelmsub1.cff", "Pelmmain.cff", "Tl300lch.cfg", "Tl300.exe"}) {
        dos::remove(name);
        EXPECT_EQ(status_after_report(command, missing(name)), 1);
    }
}

}  // namespace
}  // namespace test
