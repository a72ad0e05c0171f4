/*
 * Checks the wrapping, spacing and framing of a help topic's text against one complete expected
 * layout.
 */
#include "kit/help_topic.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(HelpTopic, IsDoubleSpacedInLinesOfAtMost54Characters) {
    // 50 letters, a blank and "fit" make exactly 54, so "over" moves to the next line.
    const std::string word(50, 'w');
    const std::string prose = "\n" + word + "\nfit over\n\nSecond.";
    EXPECT_EQ(laid_out({"", "[ T ]", prose}),
              "\n======================\n= [ start of topic ] =\n======================\n\n"
              "-----\n[ T ]\n-----\n\n" +
                  word + " fit\n\nover\n\n\nSecond.\n\n\n[ end of topic ] ------------------\n");
}

}  // namespace
}  // namespace kit
