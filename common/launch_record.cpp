/*
 * Builds the launch record as two zero-terminated texts in 200 zeroed bytes, and reads such a
 * record back from behind its header.
 */
#include "common/launch_record.h"

#include "common/stored_text.h"
#include "platform/files.h"

namespace common {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kRecordSize = 200;
// Takes bytes 0 to 179, terminator included, and so ends just where the link identifier begins.
constexpr TextField kCommandField{0, kLongestCommand + 1};
// A read sees only 16 of these 20 bytes, as 200 less the header leaves 196. An identifier of 10
// characters and its terminator still fit.
constexpr TextField kLinkIdField{180, 20};

}  // namespace

std::string Link_command(std::string_view program, std::string_view link_id) {
    return std::string(program).append(" ").append(link_id);
}

std::string Launch_record_bytes(const LaunchRecord& record) {
    std::string bytes(kRecordSize, '\0');
    Put_text(bytes, kCommandField, record.command);
    Put_text(bytes, kLinkIdField, record.link_id);
    return bytes;
}

// The header counts towards the 200 bytes that are read, and is not looked at.
std::optional<LaunchRecord> Read_launch_record() {
    const auto file = dos::read_file(kLaunchFile, kRecordSize);
    if (!file || file->size() < kRecordSize) return std::nullopt;

    const std::string_view bytes = std::string_view(*file).substr(kHeaderSize);
    const auto command = Text_in(bytes, kCommandField);
    const auto link_id = Text_in(bytes, kLinkIdField);
    if (!command || !link_id) return std::nullopt;
    return LaunchRecord{std::string(*command), std::string(*link_id)};
}

}  // namespace common
