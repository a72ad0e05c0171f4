/*
 * Checks how a block of menu items is read from and written to its file. A file image laid out by
 * hand pins the stored format, so that reader and writer cannot merely agree with each other on a
 * wrong one. The other tests feed in short, unterminated, unreadable and random files, and look at
 * what the block holds afterwards.
 */
#include "common/opfile.h"

#include <gtest/gtest.h>

#include "platform/packed_file.h"
#include "tests/driver/installation.h"

namespace test {
namespace {

using namespace common;

// GoogleTest builds a new fixture for each test, so each has its own Scratch.
class Opfile : public testing::Test {
protected:
    Scratch scratch;
};

// "Ab" at item 1 and "yz" at item 28 as names, "/x" and "~ " as paths, and a last byte.
std::string stored_by_hand() {
    // Names take 38 bytes each and paths 128. Item 28's name is at 27 * 38 = 1026, the paths begin
    // at 28 * 38 = 1064, and item 28's path is at 1064 + 27 * 128 = 4520. The slots end at 4648,
    // so the last byte lies behind them and shows whether that remainder survives a save.
    std::string stored(4800, '\0');
    stored.replace(0, 2, "0Q").replace(1026, 2, "hi");
    stored.replace(1064, 2, "\x1E\x67").replace(4520, 2, "\x6D\x0F");
    stored.back() = '\xF5';
    return stored;
}

TEST_F(Opfile, IsReadAndWrittenInTheStoredLayout) {
    write_file("IN", "slh." + stored_by_hand());
    EXPECT_EQ(item_in("IN", 1), (Item{"Ab", "/x"}));
    EXPECT_EQ(item_in("IN", 2), (Item{"", ""}));
    EXPECT_EQ(item_in("IN", 28), (Item{"yz", "~ "}));

    OpfileBlock block;
    ASSERT_EQ(Opfile_read_block("IN", block), ReadResult::kLoaded);
    ASSERT_EQ(Opfile_write_block("OUT", block), dos::SaveResult::kSaved);
    EXPECT_TRUE(contents_of("OUT").starts_with("slh!"));
    // The limit lies well above 4800, so surplus bytes in the file would show up as a difference.
    EXPECT_EQ(dos::read_packed_file("OUT", dos::Packing::kCompressed, 9999), stored_by_hand());
}

TEST_F(Opfile, ShortFileNeverPairsItsNamesWithOtherPaths) {
    OpfileBlock block;
    // Gives the block an earlier path, which would end up beside a new name if the read left the
    // missing part untouched.
    block.set_text(2, kPathData, "/the/previous/menu");
    // 1066 bytes hold all the names but just two bytes of the first path. That path is incomplete,
    // so it has to come out empty rather than as "/x".
    write_file("SHORT", "slh." + stored_by_hand().substr(0, 1066));

    ASSERT_EQ(Opfile_read_block("SHORT", block), ReadResult::kLoaded);
    EXPECT_EQ(block.text(1, kWindowName), "Ab");
    EXPECT_EQ(block.text(1, kPathData), kEmptyItem.path_data) << "broken off before its end";
    EXPECT_EQ(block.text(2, kPathData), kEmptyItem.path_data);
}

TEST_F(Opfile, SlotWithoutATerminatorIsCutAtItsLimit) {
    // No slot contains an end mark, so the text has to stop at the limits of 37 and 126 characters
    // instead of running on into the next slot.
    write_file("FULL", "slh." + std::string(4800, '\x30'));
    EXPECT_EQ(item_in("FULL", 28), (Item{std::string(37, 'A'), std::string(126, 'A')}));
}

TEST_F(Opfile, FailedReadLeavesTheBlockAsItWas) {
    write_file("EMPTY", "");
    write_file("FOREIGN", "no packed file");
    write_file("HEADER", "slh!");
    OpfileBlock block;
    block.set_text(1, kWindowName, "kept");

    for (const char* file : {"MISSING", "EMPTY", "FOREIGN"}) {
        EXPECT_EQ(Opfile_read_block(file, block), ReadResult::kNotOpened) << file;
    }
    // A bare header is enough for the file to open, but no data follows it, hence the different
    // result.
    EXPECT_EQ(Opfile_read_block("HEADER", block), ReadResult::kNotRead);
    EXPECT_EQ(block.text(1, kWindowName), "kept");
}

TEST_F(Opfile, WhateverRandomBytesLoadAsSurvivesASave) {
    // The lengths run from 3 to 5774 bytes, on both sides of the full 4800, and the two kinds of
    // header take turns.
    for (unsigned seed = 0; seed < 200; ++seed) {
        write_file("NOISE", (seed % 2 == 0 ? "slh!" : "slh.") + noise(3 + seed * 29, seed));
        OpfileBlock loaded;
        OpfileBlock again;
        ASSERT_EQ(Opfile_read_block("NOISE", loaded), ReadResult::kLoaded) << seed;
        ASSERT_EQ(Opfile_write_block("NOISE", loaded), dos::SaveResult::kSaved) << seed;
        ASSERT_EQ(Opfile_read_block("NOISE", again), ReadResult::kLoaded) << seed;
        // The comparison is with the first load and not with the noise, since loading may itself
        // clear or cut what it finds.
        ASSERT_EQ(again.bytes(), loaded.bytes()) << seed;
    }
}

}  // namespace
}  // namespace test
