#include "kit/dialog.h"

#include <algorithm>
#include <cassert>

#include "kit/saved_screen.h"

namespace kit {
namespace {

constexpr int kNoFocus = -1;

}  // namespace

void dialog::adopt(std::unique_ptr<dialog_object> object, Box box,
                   const std::optional<color_scheme>& scheme) {
    assert(objects_.size() < kMostObjects);
    DIALOG& entry = entries_.at(objects_.size());
    entry.proc = dispatch;
    entry.dp3 = object.get();  // the stock procedures have their own uses for dp and dp2
    place(entry, box);
    object->entry_ = &entry;
    object->owner_ = this;
    object->box_ = box;
    if (scheme) object->own_colors_ = scheme->over(default_colors());
    objects_.push_back(std::move(object));
}

int dialog::dispatch(int message, DIALOG* entry, int detail) {
    dialog_object& object = *static_cast<dialog_object*>(entry->dp3);
    dialog& owner = *object.owner_;
    if (message == MSG_DRAW) {
        object.draw();
        return D_O_K;
    }
    if (message == MSG_WANTFOCUS) {
        return object.takes_focus() && !owner.starting_without_focus_ ? D_WANTFOCUS : D_O_K;
    }
    if (message == MSG_IDLE) {
        // The engine's procedures follow a held button in loops of their own, from which they
        // send idle messages. Those loops end only if the input moves on meanwhile.
        if (owner.clicked_ == &object && mouse().buttons != 0) advance_input(Wake::kNowAndThen);
        return D_O_K;
    }
    if (message == MSG_CLICK) owner.clicked_ = &object;
    const int answer = object.handle(message, detail);
    if (message == MSG_CLICK) owner.clicked_ = nullptr;
    if ((answer & D_CLOSE) != 0) owner.closed_by_ = &object;
    return answer;
}

bool dialog::has_work_left(const DIALOG_PLAYER& player) const {
    const auto is_dirty = [](const DIALOG& entry) { return (entry.flags & D_DIRTY) != 0; };
    return (player.res & (D_REDRAW | D_WANTFOCUS)) != 0 || std::ranges::any_of(entries_, is_dirty);
}

const dialog_object* dialog::execute(const dialog_object* focus) {
    closed_by_ = nullptr;
    // Given no focus object, the engine would pick whatever lies under the pointer.
    starting_without_focus_ = focus == nullptr;
    const int focus_at =
        focus != nullptr ? static_cast<int>(focus->entry_ - entries_.data()) : kNoFocus;
    DIALOG_PLAYER* player = init_dialog(entries_.data(), focus_at);
    starting_without_focus_ = false;
    player->joy_on = FALSE;  // or it sleeps for 40 ms to let a joystick settle
    redraw();
    player->res &= ~D_REDRAW;

    while (update_dialog(player) != FALSE) {
        // One press is one click, and the engine is not to go deaf waiting for a second.
        mouse_release_wait();
        player->mouse_b = 0;
        player->click_wait = FALSE;
        if (!has_work_left(*player)) advance_input();
    }
    shutdown_dialog(player);
    return closed_by_;
}

void dialog::popup(FONT* popup_font, const color_scheme& colors) {
    key_release_wait();
    const SavedScreen covered;
    const FontScope font_scope(popup_font);
    const ColorScope color_scope(colors);
    execute();
    key_release_wait();
}

void dialog::redraw() {
    for (const auto& object : objects_) object->draw();
}

}  // namespace kit
