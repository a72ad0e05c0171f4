/*
 * Lists a directory below an editable path and turns either into a chosen file. Text from the line
 * and rows from the list both become full paths and go to take(), which enters a directory through
 * browse() or stores the choice and closes. browse() renews directory_, rows_, the selection and
 * the line together, so they describe the same place. run() has to browse before the dialog opens,
 * because the list reads rows_.
 */
#include "kit/file_select.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "kit/button.h"
#include "kit/dialog.h"
#include "kit/edittext.h"
#include "kit/list.h"
#include "kit/panels.h"
#include "kit/saved_screen.h"
#include "platform/paths.h"

namespace kit {
namespace {

constexpr std::size_t kLongestPath = 4096 + 256;  // any directory of the host, and a name in it
constexpr std::string_view kParent = "../";

// The way up, the directories, the files, the drives. All but the files end in '/'.
std::vector<std::string> rows_for(std::vector<dos::DirectoryEntry> entries) {
    // False sorts before true, so directories lead. Names compare without regard to case, and the
    // exact name settles ties such as "Readme" and "README".
    std::ranges::sort(entries, {}, [](const dos::DirectoryEntry& entry) {
        return std::tuple(!entry.is_directory, dos::upper_case(entry.name), entry.name);
    });
    std::vector<std::string> rows{std::string(kParent)};
    for (const auto& [name, is_directory] : entries)
        rows.push_back(is_directory ? name + "/" : name);
    for (const char letter : dos::drives()) rows.push_back({letter, ':', '/'});
    return rows;
}

class FileSelector {
public:
    explicit FileSelector(std::string_view title) {
        const auto getter = [this](int index, int& count) {
            count = static_cast<int>(rows_.size());
            return index < 0 ? std::string_view() : rows_.at(index);
        };
        const auto take_line = [this] { return take(full_path(line_->get_text())); };
        const auto take_row = [this](int index) { return take(path_of(index)); };
        const auto show_row = [this](int index) {
            line_->set_text(path_of(index));
            return kCarryOn;
        };

        dialog_.add_object(panel_raised_object(), {100, 100, 440, 272});
        dialog_.add_object(centerd_text_object(title), {320, 112, 0, 0});
        line_ = &dialog_.add_object(edittext_object(kLongestPath), {116, 130, 408, 14});
        list_ = &dialog_.add_object(list_object(getter, take_row, show_row), {116, 152, 408, 173});
        dialog_.add_object(button_object(kOkButton, take_line), {222, 340, 82, 20});
        dialog_.add_object(button_object(kCancelButton), {336, 340, 82, 20});
        line_->set_key_callback(take_line);
    }

    std::optional<std::string> run() {
        if (!browse(dos::getcwd())) browse("/");
        dialog_.execute(line_);
        return chosen_;
    }

private:
    [[nodiscard]] std::string full_path(const std::string& name) const {
        const std::string path = name.empty() || dos::is_full_path(name) ? name : directory_ + name;
        const std::string without_dots = std::filesystem::path(path).lexically_normal();
        // Removing dots can also take away what made the path full; the path then stays as it was.
        return dos::is_full_path(without_dots) ? without_dots : path;
    }

    [[nodiscard]] std::string path_of(int index) const {
        const std::string& row = rows_.at(index);
        if (row != kParent) return full_path(row);
        // The last slash is dropped first, or directory_of() would give the same directory back.
        const std::string above(dos::directory_of(directory_.substr(0, directory_.size() - 1)));
        return above.empty() ? directory_ : above;
    }

    bool browse(const std::string& path) {
        // Nothing is changed until the listing succeeds, so a failed attempt leaves the old
        // directory on show.
        auto entries = dos::list_directory(path);
        if (!entries) return false;
        directory_ = dos::directory_of(path) == path ? path : path + "/";
        rows_ = rows_for(std::move(*entries));
        list_->select_first();
        line_->set_text(directory_);
        return true;
    }

    // A directory is entered, or left alone if it cannot be read; anything else is the choice.
    Result take(const std::string& path) {
        // A directory typed without its slash is entered too, since browse() is tried first. An
        // unreadable path ending in '/' keeps the dialog open and is not taken for a file.
        if (browse(path) || path.ends_with('/')) return kCarryOn;
        chosen_ = path;
        return kClose;
    }

    dialog dialog_;
    edittext_object* line_;
    list_object* list_;
    std::string directory_;
    std::vector<std::string> rows_;
    std::optional<std::string> chosen_;
};

}  // namespace

std::optional<std::string> degui_file_select(std::string_view title, const color_scheme& colors) {
    const SavedScreen covered;
    const ColorScope color_scope(colors);
    return FileSelector(title).run();
}

}  // namespace kit
