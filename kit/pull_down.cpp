#include "kit/pull_down.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kLabelIndent = 8;

// The engine would run a command while the menu's title is still lit, so it is only noted.
const menu::Item* noted_item = nullptr;

int note_item() {
    noted_item = static_cast<const menu::Item*>(active_menu->dp);
    return D_O_K;
}

void draw_frame(int x, int y, int w, int h) {
    const ColorSlots& slots = default_colors();
    const Box frame{x, y, w, h};
    fill(frame, slots.face);
    bevel(frame, slots.light, slots.fg);
    bevel(frame.inset(1), slots.face, slots.dark);
}

void draw_item(MENU* item, int x, int y, int w, int h, int /*in_bar*/, int selected) {
    const ColorSlots& slots = default_colors();
    const Box place{x, y, w, h};
    const int middle = y + h / 2;
    if (*item->text == '\0') {
        bevel({x + 2, middle - 1, w - 4, 2}, slots.separator, slots.light);
        return;
    }
    fill(place, selected != FALSE ? slots.select : slots.face);
    draw_label(item->text, {x + kLabelIndent, y + (h - line_height()) / 2}, slots.fg);
    if (item->child == nullptr) return;
    const int tip = place.right() - 4;
    triangle(dos::canvas(), tip - 4, middle - 4, tip - 4, middle + 4, tip, middle, slots.fg);
}

}  // namespace

PullDown::PullDown(const std::vector<menu::Item>& items, Point at, menu::Command& chosen)
    : chosen_(chosen) {
    gui_menu_draw_menu = draw_frame;
    gui_menu_draw_menu_item = draw_item;
    player_ = init_menu(engine_menu(items), at.x, at.y);
    ignore_resting_pointer();
}

PullDown::~PullDown() {
    noted_item = nullptr;
    shutdown_menu(player_);
    if (noted_item != nullptr) chosen_ = noted_item->command;
}

MENU* PullDown::engine_menu(const std::vector<menu::Item>& items) {
    std::vector<MENU>& entries = engine_menus_.emplace_back();
    for (const menu::Item& item : items) {
        MENU* child = item.submenu.empty() ? nullptr : engine_menu(item.submenu);
        // The engine changes neither the label nor the item; it only predates const.
        entries.push_back({const_cast<char*>(item.label.c_str()), note_item, child,
                           item.label.empty() ? D_DISABLED : 0, const_cast<menu::Item*>(&item)});
    }
    entries.push_back({});
    return entries.data();
}

MENU_PLAYER& PullDown::innermost() const {
    MENU_PLAYER* player = player_;
    while (player->child != nullptr) player = player->child;
    return *player;
}

bool PullDown::update(bool pointer_moved) {
    // Hovering opens and closes submenus, but not against the keyboard.
    if (pointer_moved || waiting_key()) {
        for (MENU_PLAYER* open = &innermost(); open != nullptr; open = open->parent) {
            open->auto_open = pointer_moved ? TRUE : FALSE;
        }
    }
    step_through_shared_letter();
    // A press on an outer menu first closes the inner one, and only then selects.
    return step() && step();
}

bool PullDown::step() {
    const MENU_PLAYER* before = &innermost();
    const bool open = update_menu(player_) != FALSE;
    if (innermost().parent == before) ignore_resting_pointer();
    return open;
}

// A menu that opens under the pointer must work by keyboard like one that opens elsewhere.
void PullDown::ignore_resting_pointer() {
    MENU_PLAYER& opened = innermost();
    opened.auto_open = FALSE;
    if (mouse().buttons != 0 || waiting_key()) return;
    update_menu(player_);  // it notices the pointer now, and not again until that moves
    opened.auto_open = FALSE;
    opened.sel = -1;
    opened.redraw = TRUE;
}

// The engine would always choose the first item with a letter. Where several share it, the
// letter moves the selection from one to the next, and Enter chooses.
void PullDown::step_through_shared_letter() {
    const auto typed = waiting_key();
    if (!typed || mouse().buttons != 0) return;

    const MENU_PLAYER& open = innermost();
    std::vector<int> sharing;
    for (int item = 0; item < open.size; ++item) {
        if (shortcut_letter(open.menu[item].text) == typed->letter()) sharing.push_back(item);
    }
    if (sharing.size() < 2) return;

    readkey();
    const auto below = std::ranges::upper_bound(sharing, open.sel);
    const int next = below == sharing.end() ? sharing.front() : *below;
    while (open.sel != next) {
        insert_key(Key::without_character(KEY_DOWN));
        update_menu(player_);
    }
}

int PullDown::sideways_step(Key typed) const {
    if (player_->child != nullptr) return 0;
    if (typed.scancode() == KEY_LEFT) return -1;
    const bool on_submenu = player_->sel >= 0 && player_->menu[player_->sel].child != nullptr;
    return typed.scancode() == KEY_RIGHT && !on_submenu ? 1 : 0;
}

}  // namespace kit
