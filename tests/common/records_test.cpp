/*
 * Checks three small records: the argument echo, the launch record and the confirmation setting.
 * Each is given damaged or awkward input, and the tests fix which way the doubt falls: a launch
 * record is refused, and confirmation stays on.
 */
#include <gtest/gtest.h>

#include "common/argument_echo.h"
#include "common/confirmation_record.h"
#include "common/launch_record.h"
#include "tests/driver/installation.h"

namespace test {
namespace {

using namespace common;

class Records : public testing::Test {
protected:
    Scratch scratch;
};

TEST_F(Records, EchoGivesTheFirstWordAndNeverWritesThroughALink) {
    write_file("precious", "kept");
    // The link stands where the echo puts its temporary file. Writing through it would destroy
    // "precious"; at the end the link must be gone and the text unchanged.
    std::filesystem::create_symlink("precious", "pels.tmp");

    EXPECT_EQ(Echo_argument(" \tab cd"), "ab");
    EXPECT_EQ(Echo_argument("   "), "");
    EXPECT_EQ(contents_of("precious"), "kept");
    EXPECT_EQ(names_in("."), std::set<std::string>{"precious"});
}

TEST_F(Records, LaunchRecordIsTakenOnlyIfBothFieldsAreWhole) {
    const std::string longest(179, 'c');
    // 200 bytes are just enough and 199 are refused below. A command of 179 characters is the
    // longest taken; one more leaves no room for its terminator.
    write_file("TL300LCH.CFG", launch_file(longest, "TLM155SUB3").substr(0, 200));
    // A refused record becomes an empty one, so the expectations fail instead of reading an empty
    // optional.
    const LaunchRecord record = Read_launch_record().value_or(LaunchRecord{});
    EXPECT_EQ(record.command, longest);
    EXPECT_EQ(record.link_id, "TLM155SUB3");

    for (const std::string& damaged :
         {std::string(), launch_file("x").substr(0, 199), launch_file(longest + "c"),
          launch_file("x", std::string(16, 'i'))}) {
        write_file("TL300LCH.CFG", damaged);
        EXPECT_FALSE(Read_launch_record()) << testing::PrintToString(damaged);
    }
}

TEST_F(Records, OnlyAClearOffTurnsConfirmationOff) {
    // The terminator after OFF ends the word, so what follows it does not matter. Without one, as
    // in the three-byte record below, the setting is not clear.
    EXPECT_FALSE(Says_confirming(padded("OFF", 4) + "anything"));
    for (const std::string& record : {padded("ON ", 200), padded("off", 200), padded("OFF!", 200),
                                      padded("OFF", 3), noise(200, 1)}) {
        EXPECT_TRUE(Says_confirming(record)) << testing::PrintToString(record);
    }
}

}  // namespace
}  // namespace test
