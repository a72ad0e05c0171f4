// A dialog: objects at fixed places, run by Allegro's dialog engine.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "kit/dialog_object.h"

namespace kit {

// It draws in the font and the default colours that are current when it runs.
// While it runs it has all input, whatever dialog it was started from.
class dialog {
public:
    dialog() = default;
    dialog(const dialog&) = delete;
    dialog& operator=(const dialog&) = delete;

    // Objects are drawn in the order in which they are added. A scheme is laid over the
    // default colours of this moment.
    template <typename Object>
    Object& add_object(Object object, Box box, const std::optional<color_scheme>& scheme = {}) {
        auto owned = std::make_unique<Object>(std::move(object));
        Object& added = *owned;
        adopt(std::move(owned), box, scheme);
        return added;
    }

    // Runs until an object closes it, and gives that object; null if Escape closed it.
    // Its picture stays on the screen.
    const dialog_object* execute(const dialog_object* focus = nullptr);

    // The same in the given font and colours, between two key-release waits, and with the
    // screen put back afterwards.
    void popup(FONT* popup_font, const color_scheme& colors);

    void redraw();

private:
    static constexpr int kMostObjects = 50;

    static int dispatch(int message, DIALOG* entry, int detail);
    void adopt(std::unique_ptr<dialog_object> object, Box box,
               const std::optional<color_scheme>& scheme);
    [[nodiscard]] bool has_work_left(const DIALOG_PLAYER& player) const;

    std::vector<std::unique_ptr<dialog_object>> objects_;
    std::array<DIALOG, kMostObjects + 1> entries_{};  // an empty one marks the end
    const dialog_object* clicked_ = nullptr;
    const dialog_object* closed_by_ = nullptr;
    bool starting_without_focus_ = false;
};

}  // namespace kit
