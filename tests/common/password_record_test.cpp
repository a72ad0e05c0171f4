/*
 * Checks the 64-byte password record in its two forms, a salted PBKDF2 hash and an encoded text,
 * along with the marker that stands for no password. Fixed records show that passwords are matched
 * exactly, fresh ones that saving uses a new salt. Damaged ones must neither match a password nor
 * pass for the marker.
 */
#include "common/password_record.h"

#include <gtest/gtest.h>

#include "tests/driver/scratch.h"

namespace test {
namespace {

using namespace common;
using namespace std::string_literals;

// "Secret" at 258 iterations; the key is from another implementation of PBKDF2.
const std::string kHashed = padded(
    "\0\0\0\0\x02\x01\0\0"
    "0123456789abcdef"
    "\x93\x33\x10\x08\xB2\x51\x01\x7A\x08\x96\x1D\x00\x12\x07\x2C\x5A"
    "\x78\xBA\xFA\xDF\xB2\x57\x3B\xF9\x63\x66\xE0\xB6\xC2\x09\xD5\x61"s,
    64);
// The same password in the text form. It is valid only when padded, as the bare string is among
// the damaged records below.
const std::string kSecretAsText = "BTRaTc";
const std::string kMarkerAsText = "+=>?0BB-";

TEST(PasswordRecord, BothFormsAcceptExactlyTheirPassword) {
    for (const std::string& record : {kHashed, padded(kSecretAsText, 64)}) {
        EXPECT_FALSE(Says_no_password(record));
        EXPECT_TRUE(Password_matches(record, "Secret"));
        // These differ from the password in case, by a missing letter, by an extra letter, and by
        // being empty.
        for (const char* wrong : {"secret", "Secre", "Secrets", ""}) {
            EXPECT_FALSE(Password_matches(record, wrong)) << wrong;
        }
    }
    EXPECT_EQ(No_password_record(), padded(kMarkerAsText, 64));
    EXPECT_TRUE(Says_no_password(No_password_record()));
}

TEST(PasswordRecord, EverySaveHasItsOwnSaltAndEvenTheMarkerGuards) {
    // A failed save becomes an empty string, which the size assertion below catches before substr
    // could throw on it.
    const std::string first = Password_record("<NOPASS>").value_or("");
    const std::string second = Password_record("<NOPASS>").value_or("");

    ASSERT_EQ(first.size(), 64U);
    // The count is stored with its lowest byte first: C0 27 09 is 0x0927C0, or 600,000. The 16
    // bytes of salt follow at offset 8.
    EXPECT_EQ(first.substr(0, 8), "\0\0\0\0\xC0\x27\x09\0"s) << "600,000 iterations";
    EXPECT_NE(first.substr(8, 16), second.substr(8, 16));
    // The password is spelled like the marker, yet its record has to count as a real password.
    EXPECT_FALSE(Says_no_password(first));
    EXPECT_TRUE(Password_matches(first, "<NOPASS>"));
}

TEST(PasswordRecord, DamagedRecordNeverOpensTheEditor) {
    // A hashed record needs 8 + 16 + 32 = 56 bytes, so the one cut to 55 lacks the last byte of
    // its key.
    std::vector<std::string> damaged{
        kMarkerAsText,  // no terminator
        kSecretAsText,
        kHashed.substr(0, 55),
        std::string(kHashed).replace(4, 2, 2, '\0'),  // no iterations
        padded("", 64),
        padded("\xEF", 64),  // decodes to an empty text
    };
    for (unsigned seed = 0; seed < 100; ++seed) {
        damaged.push_back(noise(64, seed));
        // A hashed record begins with a zero byte, so this noise is aimed at that form.
        damaged.push_back('\0' + noise(63, seed));
    }
    for (const std::string& record : damaged) {
        EXPECT_FALSE(Says_no_password(record) || Password_matches(record, "Secret") ||
                     Password_matches(record, ""))
            << testing::PrintToString(record);
    }
}

}  // namespace
}  // namespace test
