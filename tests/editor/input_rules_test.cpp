/*
 * Calls the input rules directly, without starting the editor, to fix which typed texts it takes.
 */
#include "editor/input_rules.h"

#include <gtest/gtest.h>

namespace tledit {
namespace {

TEST(InputRules, ItemNumberIsTheLeadingNumberFrom1To28) {
    // A leading zero, plus sign or blank and a trailing letter are tolerated, so "5x" gives 5.
    for (const char* five : {"5", "05", "+5", " 5", "5x"})
        EXPECT_EQ(Item_number_in(five), 5) << five;
    EXPECT_EQ(Item_number_in("28"), 28);
    for (const char* bad : {"0", "29", "-1", "x5", ""}) EXPECT_FALSE(Item_number_in(bad)) << bad;
}

TEST(InputRules, TextsMustFitAndBePlain) {
    // 126 characters fit and 127 do not.
    EXPECT_TRUE(Is_accepted(std::string(126, '~'), common::kPathData));
    for (const std::string& bad :
         std::vector<std::string>{std::string(127, 'x'), "", "\x7F", "é", "\x11"}) {
        EXPECT_FALSE(Is_accepted(bad, common::kPathData)) << bad;
    }
    EXPECT_TRUE(Is_accepted_password("four"));
    EXPECT_FALSE(Is_accepted_password("one"));
}

}  // namespace
}  // namespace tledit
