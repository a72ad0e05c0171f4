// The Help menu of a graphical program, with the two pop-ups behind it: topics and About.
#pragma once

#include <span>
#include <vector>

#include "kit/dialog.h"
#include "kit/entry_dialog.h"
#include "kit/help_topic.h"
#include "kit/menu.h"
#include "kit/textbox.h"

namespace kit {

// All in which the help of one program differs from that of the other.
struct HelpLayout {
    std::span<const HelpTopic> topics;
    Box help_panel;
    Box help_title_box;
    PlacedText help_title;
    color_scheme help_colors;
    std::vector<PlacedText> about_lines;
    color_scheme about_colors;
    std::optional<color_scheme> text_scheme{};
    std::optional<color_scheme> button_scheme{};
};

class help_system {
public:
    explicit help_system(const HelpLayout& layout);

    // Its commands refer to this object.
    menu help_menu();

private:
    void Show_help(const HelpTopic& topic);
    void Show_about();

    HelpLayout layout_;
    dialog help_dialog_;
    dialog about_dialog_;
    textbox_object* text_box_;
};

}  // namespace kit
