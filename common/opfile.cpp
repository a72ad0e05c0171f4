/*
 * Keeps a menu as one block of 4800 plain bytes, in which an item number and a kind of text lead
 * to a fixed slot. Building a block repairs unterminated slots, and the byte constant is applied
 * only on the way to and from the file.
 */
#include "common/opfile.h"

#include "common/stored_text.h"
#include "platform/packed_file.h"

namespace common {
namespace {

TextField Slot_of(int item, const ItemText& which) {
    // Path data of item 2 starts at 1064 + 128 * 1 = 1192.
    return {which.first_offset + which.slot_size * (item - 1), which.longest + 1};
}

}  // namespace

OpfileBlock::OpfileBlock(std::string_view plain) : bytes_(plain) {
    bytes_.resize(kBlockSize);
    for (const ItemText& which : {kWindowName, kPathData}) {
        for (int item = 1; item <= kItemCount; ++item) {
            const TextField slot = Slot_of(item, which);
            // Looks in plain, not in bytes_, where the zeros added by resize would pass for
            // terminators.
            if (Text_in(plain, slot)) continue;
            const bool whole = slot.offset + which.slot_size <= plain.size();
            set_text(item, which, whole ? plain.substr(slot.offset) : which.empty_marker);
        }
    }
}

std::string_view OpfileBlock::text(int item, const ItemText& which) const {
    return Text_in(bytes_, Slot_of(item, which)).value_or("");
}

void OpfileBlock::set_text(int item, const ItemText& which, std::string_view text) {
    Put_text(bytes_, Slot_of(item, which), text);
}

ReadResult Opfile_read_block(std::string_view file, OpfileBlock& block) {
    const auto stored = dos::read_packed_file(file, dos::Packing::kCompressed, kBlockSize);
    if (!stored) return ReadResult::kNotOpened;
    if (stored->empty()) return ReadResult::kNotRead;
    // Reached only after both failure returns, which is what leaves the caller's block untouched.
    block = OpfileBlock(Opfile_decode(*stored));
    return ReadResult::kLoaded;
}

dos::SaveResult Opfile_write_block(std::string_view file, const OpfileBlock& block) {
    return dos::save_packed_file(file, dos::Packing::kCompressed, Opfile_encode(block.bytes()));
}

}  // namespace common
