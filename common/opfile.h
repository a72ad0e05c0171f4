// The operational file: one menu of 28 items, each a window name and path data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace common {

inline constexpr int kItemCount = 28;
inline constexpr std::size_t kBlockSize = 4800;

// One of the two texts of an item, and where the block keeps its 28 slots.
struct ItemText {
    std::size_t first_offset;
    std::size_t slot_size;
    std::size_t longest;
    std::string_view empty_marker;
};

inline constexpr ItemText kWindowName{0, 38, 37, "####################################L"};
inline constexpr ItemText kPathData{1064, 128, 126, "####################################P"};

// The file's data in plain form. Items are numbered from 1.
class OpfileBlock {
public:
    // A slot that the data does not reach, or in which it breaks off before the terminator,
    // gets its empty-slot marker. A whole slot without a terminator is cut.
    explicit OpfileBlock(std::string_view plain = {});

    [[nodiscard]] std::string_view text(int item, const ItemText& which) const;
    void set_text(int item, const ItemText& which, std::string_view text);

    // With the bytes behind the terminators and behind the last slot, which a save keeps.
    [[nodiscard]] std::string_view bytes() const { return bytes_; }

private:
    std::string bytes_;
};

enum class ReadResult { kLoaded, kNotOpened, kNotRead };

// A failed read leaves the block as it was.
ReadResult Opfile_read_block(std::string_view file, OpfileBlock& block);

// A failed write leaves the file as it was.
dos::SaveResult Opfile_write_block(std::string_view file, const OpfileBlock& block);

}  // namespace common
