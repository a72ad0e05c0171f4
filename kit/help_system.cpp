/*
 * Builds two dialogs once, from the layout, and shows them on demand from menu commands.
 * help_menu() makes a command for each topic; choosing one has Show_help() put that topic's text
 * in the shared text box and pop up the help dialog. The About dialog's text is fixed at
 * construction.
 */
#include "kit/help_system.h"

#include "kit/panels.h"

namespace kit {

help_system::help_system(const HelpLayout& layout) : layout_(layout) {
    const auto add_text = [&](dialog& to, const PlacedText& line) {
        to.add_object(text_object(line.text), {line.at.x, line.at.y, 0, 0}, layout.text_scheme);
    };
    help_dialog_.add_object(panel_groove_object(), layout.help_panel);
    help_dialog_.add_object(shadow_box_object(), layout.help_title_box);
    add_text(help_dialog_, layout.help_title);
    help_dialog_.add_object(panel_sunken_object(), {104, 76, 434, 24});
    help_dialog_.add_object(button_object({"EXIT"}), {275, 79, 83, 19}, layout.button_scheme);
    text_box_ = &help_dialog_.add_object(textbox_object(), {95, 106, 451, 353});

    about_dialog_.add_object(panel_raised_object(), {199, 130, 228, 228});
    about_dialog_.add_object(button_object({"OK"}), {269, 320, 89, 23}, layout.button_scheme);
    for (const PlacedText& line : layout.about_lines) add_text(about_dialog_, line);
}

menu help_system::help_menu() {
    menu topics;
    for (const HelpTopic& topic : layout_.topics) {
        // The command keeps a reference to the topic itself. layout_ holds just a span, so the
        // topics must outlive the menu as well as this object.
        topics.add_item(topic.menu_label, [this, &topic] { Show_help(topic); });
    }
    return menu().add_submenu("&Topics", topics).add_separator().add_item("&About", [this] {
        Show_about();
    });
}

void help_system::Show_help(const HelpTopic& topic) {
    text_box_->set_text(laid_out(topic));
    help_dialog_.popup(dos::builtin_font(), layout_.help_colors);
}

void help_system::Show_about() { about_dialog_.popup(dos::builtin_font(), layout_.about_colors); }

}  // namespace kit
