/*
 * Runs small scripts through dos::system and checks how the arguments reach them, what is left to
 * the command interpreter and what result comes back. The scripts write what they were given into
 * files, which the tests then compare. The fixture takes standard input and output away from the
 * real terminal, so the tests need none.
 */
#include "platform/command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/text_screen.h"
#include "tests/driver/scratch.h"

namespace test {
namespace {

class Command : public testing::Test {
protected:
    Command() {
        // Names the interpreter to use, so the results do not depend on the caller's environment.
        setenv("COMSPEC", "/bin/sh", 1);
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);  // no terminal to wait for
        testing::internal::CaptureStdout();  // the text screen is not to reach the real terminal
    }
    ~Command() override {
        // Leaving a saved screen ends the use of the terminal, so nothing is sent at exit.
        { const dos::SavedTextScreen last; }
        testing::internal::GetCapturedStdout();
    }

    Scratch scratch;
};

// Brackets around each argument show where one ends: [a b] is one argument and [a][b] are two.
const std::string kListArguments = R"(for word; do printf '[%s]' "$word"; done)";

TEST_F(Command, ArgumentsSplitAtBlanksAndNothingIsExpanded) {
    write_script("LIST", kListArguments + " >seen");
    // Quotes group words and then vanish, even in the middle of a word, and "" gives an empty
    // argument. The apostrophe in it's opens no quote, and a backslash stays as it is.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"  one   two ", "[one][two]"},
        {R"("a b" 'c "d"' e"f g" "")", R"([a b][c "d"][ef g][])"},
        {R"(it's C:\DOS\)", R"([it's][C:\DOS\])"},
        {"$HOME * ~ `id` a;b &", "[$HOME][*][~][`id`][a;b][&]"},
        {R"("a>b" '|')", "[a>b][|]"},
    };
    for (const auto& [arguments, seen] : cases) {
        EXPECT_EQ(dos::system("list", arguments), 0) << arguments;
        EXPECT_EQ(contents_of("seen"), seen);
    }
}

TEST_F(Command, RedirectionGoesToTheInterpreterButTheProgramsPathDoesNot) {
    // The name itself is shell code. If the interpreter saw it unquoted, a file "tricked" would
    // appear, which the exact list of names below rules out.
    const std::string program = "it's $(touch tricked); a > b";
    write_script(program, kListArguments);

    EXPECT_EQ(dos::system(program, "'x y' it's | tr a-z A-Z > out"), 0);
    EXPECT_EQ(contents_of("out"), "[X Y][IT'S]");
    EXPECT_EQ(names_in("."), (std::set<std::string>{program, "out"}));
}

TEST_F(Command, BatchFileIsReadByTheInterpreter) {
    // The leading dash must not make the interpreter take the name for an option.
    write_file("-go.bat", "echo \"$1\" >seen; exit 4\n");
    EXPECT_EQ(dos::system("-GO.BAT", "'$x y'"), 4);
    EXPECT_EQ(contents_of("seen"), "$x y\n");
}

TEST_F(Command, ResultTellsHowTheProgramEnded) {
    write_file("garbage.exe", "no program");
    std::filesystem::permissions("garbage.exe", std::filesystem::perms::owner_all);
    write_file("forbidden", "#!/bin/sh\n");

    // 127 is also what a shell returns for a missing command, but here the program chose it, so it
    // must not turn into -1.
    EXPECT_EQ(dos::system("/bin/sh", "-c 'exit 127'"), 127);
    // A program ended by a signal gives 128 plus its number, here 128 + 9.
    EXPECT_EQ(dos::system("/bin/sh", "-c 'kill -KILL $$'"), 137);
    EXPECT_EQ(dos::system("garbage.exe", ""), -1);
    // The redirection brings in the interpreter, yet the result must be the same -1 as for a
    // direct start.
    EXPECT_EQ(dos::system("forbidden", "> out"), -1);
    EXPECT_EQ(dos::system("ls", ""), -1) << "the PATH is not searched";
}

}  // namespace
}  // namespace test
