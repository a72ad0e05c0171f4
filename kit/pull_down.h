// One open pull-down menu with its submenus, run by Allegro's menu engine.
#pragma once

#include <list>
#include <vector>

#include "kit/menu.h"

namespace kit {

class PullDown {
public:
    // When it ends, it leaves the screen as it was and the chosen command, if any, in `chosen`.
    PullDown(const std::vector<menu::Item>& items, Point at, menu::Command& chosen);
    ~PullDown();
    PullDown(const PullDown&) = delete;
    PullDown& operator=(const PullDown&) = delete;

    // Deals with the present input. False once an item is chosen or the menu is dismissed.
    bool update(bool pointer_moved);

    // -1 or 1 for an arrow key that leads out of this menu to its neighbour, otherwise 0.
    [[nodiscard]] int sideways_step(Key typed) const;

private:
    MENU* engine_menu(const std::vector<menu::Item>& items);
    [[nodiscard]] MENU_PLAYER& innermost() const;
    bool step();
    void ignore_resting_pointer();
    void step_through_shared_letter();

    std::list<std::vector<MENU>> engine_menus_;
    menu::Command& chosen_;
    MENU_PLAYER* player_;
};

}  // namespace kit
