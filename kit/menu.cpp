/*
 * Draws a bar of titles and runs the opened menu in a loop of its own. A click, a key or a
 * shortcut reaches open(), which calls pull_down() for one title after another until it gives
 * none. pull_down() plays events and asks other_title_wanted() whether to move to another title; a
 * command comes back through its chosen argument. open_title_ tells draw() which title to
 * highlight.
 */
#include "kit/menu.h"

#include "kit/pull_down.h"

namespace kit {
namespace {

constexpr int kTitlePadding = 8;
constexpr int kBarPadding = 2;

}  // namespace

menu& menu::add_item(std::string_view label, Command command) {
    items_.push_back({std::string(label), std::move(command), {}});
    return *this;
}

menu& menu::add_submenu(std::string_view label, const menu& submenu) {
    items_.push_back({std::string(label), nullptr, submenu.items_});
    return *this;
}

// Titles stand side by side, so a place follows from the one before. On a bar at x 0, a first
// label 30 wide fills 1 to 46, and the next title starts at 47.
Box menu_object::place_of(int title) const {
    const int x = title == 0 ? box().x + 1 : place_of(title - 1).right() + 1;
    const int width = label_width(titles_.at(title).label) + 2 * kTitlePadding;
    return {x, box().y + 1, width, line_height() + 2 * kBarPadding};
}

Box menu_object::bar() const {
    // There must be at least one title, as the bar is measured from the last.
    const Box last = place_of(title_count() - 1);
    return Box::between({box().x, box().y}, {last.right() + 1, last.bottom() + 1});
}

void menu_object::draw() {
    const ColorSlots slots = colors();
    fill(bar(), slots.face);
    bevel(bar(), slots.light, slots.dark);
    for (int title = 0; title < title_count(); ++title) {
        const Box place = place_of(title);
        if (title == open_title_) fill(place, slots.select);
        draw_label(titles_[title].label, {place.x + kTitlePadding, place.y + kBarPadding},
                   slots.fg);
    }
    if (has_focus() && !open_title_) focus_mark(place_of(0), slots.fg);
}

dialog_object::Answer menu_object::handle(Message message, int detail) {
    switch (message) {
        case MSG_START:
            entry().w = bar().w;
            entry().h = bar().h;
            return D_O_K;
        case MSG_CLICK:
            // D_USED_CHAR answers a key, so it is taken out of the answer to a click.
            return open(title_under_pointer()) & ~D_USED_CHAR;
        case MSG_XCHAR:
            return open(title_with(Key{detail}));
        case MSG_KEY:
            return open(0);
        default:
            return D_O_K;
    }
}

std::optional<int> menu_object::title_under_pointer() const {
    for (int title = 0; title < title_count(); ++title) {
        if (place_of(title).contains(pointer())) return title;
    }
    return std::nullopt;
}

std::optional<int> menu_object::title_with(Key typed) const {
    for (int title = 0; title < title_count(); ++title) {
        if (shortcut_letter(titles_[title].label) == typed.letter()) return title;
    }
    return std::nullopt;
}

// Which other title the event just played asks for, if any. Its key is used up then.
std::optional<int> menu_object::other_title_wanted(const PullDown& open_menu, bool moved) const {
    const int open = open_title_.value_or(0);
    std::optional<int> wanted = moved ? title_under_pointer() : std::nullopt;
    if (const auto typed = waiting_key()) {
        if (const int step = open_menu.sideways_step(*typed); step != 0) {
            // Adding the count keeps the sum from going below 0: of 3 titles, a step of -1 from
            // title 0 leads to 2.
            wanted = (open + step + title_count()) % title_count();
        } else if (typed->character() == 0) {
            wanted = title_with(*typed);
        }
        // Otherwise the menu opened next would find this key still waiting.
        if (wanted) readkey();
    }
    return wanted == open ? std::nullopt : wanted;
}

// Gives the title to go on with, or nothing once a command is chosen or the menu dismissed.
std::optional<int> menu_object::pull_down(int title, menu::Command& chosen) {
    open_title_ = title;
    draw();
    PullDown open_menu(titles_[title].submenu, {place_of(title).x - 1, bar().bottom() + 1}, chosen);
    for (bool moved = false; open_menu.update(moved);) {
        const Point before = pointer();
        advance_input(Wake::kNowAndThen);
        moved = pointer() != before;
        if (const auto other = other_title_wanted(open_menu, moved)) return other;
    }
    return std::nullopt;
}

dialog_object::Answer menu_object::open(std::optional<int> title) {
    if (!title) return D_O_K;
    menu::Command chosen;
    while (title) title = pull_down(*title, chosen);
    open_title_.reset();
    draw();
    // The press that chose must be over before the command runs, or a dialog that it opens could
    // take the same click or Enter for itself.
    mouse_release_wait();
    key_release_wait();
    if (chosen) chosen();
    return D_USED_CHAR;
}

}  // namespace kit
