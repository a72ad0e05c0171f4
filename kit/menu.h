// Pull-down menus and the bar that opens them. In every label, '&' marks the shortcut letter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/dialog_object.h"

namespace kit {

class PullDown;

class menu {
public:
    // A command has no result: none closes or redraws the dialog that holds the bar.
    using Command = std::function<void()>;

    struct Item {
        std::string label;  // empty for a separator
        Command command;
        std::vector<Item> submenu;
    };

    menu& add_item(std::string_view label, Command command);
    menu& add_separator() { return add_item("", nullptr); }
    menu& add_submenu(std::string_view label, const menu& submenu);

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

// The bar takes the size of its titles, each of which opens a submenu.
class menu_object : public dialog_object {
public:
    explicit menu_object(const menu& bar) : titles_(bar.items()) {}

private:
    void draw() override;
    Answer handle(Message message, int detail) override;
    [[nodiscard]] bool takes_focus() const override { return true; }

    [[nodiscard]] int title_count() const { return static_cast<int>(titles_.size()); }
    [[nodiscard]] Box place_of(int title) const;
    [[nodiscard]] Box bar() const;
    [[nodiscard]] std::optional<int> title_under_pointer() const;
    [[nodiscard]] std::optional<int> title_with(Key typed) const;
    [[nodiscard]] std::optional<int> other_title_wanted(const PullDown& open_menu,
                                                        bool moved) const;
    std::optional<int> pull_down(int title, menu::Command& chosen);
    Answer open(std::optional<int> title);

    std::vector<menu::Item> titles_;
    std::optional<int> open_title_;
};

}  // namespace kit
