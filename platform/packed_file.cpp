#include "platform/packed_file.h"

#include <allegro.h>

#include <memory>

#include "platform/paths.h"

namespace dos {
namespace {

using PackedFile = std::unique_ptr<PACKFILE, int (*)(PACKFILE*)>;

PackedFile open_packed(const std::string& path, const char* mode) {
    require_allegro();
    return {pack_fopen(path.c_str(), mode), pack_fclose};
}

const char* write_mode(Packing packing) {
    if (packing == Packing::kPlain) return F_WRITE;
    return packing == Packing::kCompressed ? F_WRITE_PACKED : F_WRITE_NOPACK;
}

std::optional<std::string> read_data(const std::string& path, Packing packing, std::size_t limit) {
    const PackedFile file = open_packed(path, packing == Packing::kPlain ? F_READ : F_READ_PACKED);
    if (!file) return std::nullopt;
    std::string bytes(limit, '\0');
    bytes.resize(static_cast<std::size_t>(pack_fread(bytes.data(), std::ssize(bytes), file.get())));
    return bytes;
}

}  // namespace

void require_allegro() {
    if (system_driver != nullptr) return;
    set_uformat(U_ASCII);  // texts are single bytes, and none is ever converted
    install_allegro(SYSTEM_NONE, &errno, nullptr);
    set_filename_encoding(U_ASCII);
    // This driver does not know the program's file, and so would not find the data appended to it.
    system_none.get_executable_name = [](char* name, int size) {
        ustrzcpy(name, size, "/proc/self/exe");
    };
}

std::optional<std::string> read_packed_file(std::string_view name, Packing packing,
                                            std::size_t limit) {
    if (!__file_exists(name)) return std::nullopt;
    return read_data(host_path(name), packing, limit);
}

SaveResult save_packed_file(std::string_view name, Packing packing, std::string_view bytes) {
    return save_file(name, [&](const std::string& draft) {
        if (const PackedFile file = open_packed(draft, write_mode(packing))) {
            pack_fwrite(bytes.data(), std::ssize(bytes), file.get());
        }
        // On a full disk both the write and the close report success. Only reading back tells.
        return read_data(draft, packing, bytes.size() + 1) == bytes;
    });
}

}  // namespace dos
