/*
 * Builds the dialog from its layout and reports how it was closed. Buttons and the field's key
 * callback share close_as(), which stores a label in pressed_ before closing. run() clears
 * pressed_ first, so an old label cannot pass for a new one.
 */
#include "kit/entry_dialog.h"

#include "kit/panels.h"

namespace kit {

entry_dialog::entry_dialog(const EntryLayout& layout) : colors_(layout.colors) {
    const auto close_as = [this](const Button& button) {
        return [this, label = button.label] {
            pressed_ = label;
            return kClose;
        };
    };
    dialog_.add_object(panel_raised_object(), layout.panel);
    field_ = &dialog_.add_object(edittext_object(layout.longest, layout.echo), layout.field);
    field_->set_text(layout.first_text);
    field_->set_key_callback(close_as(layout.buttons.front().button));
    for (const auto& [button, box] : layout.buttons) {
        dialog_.add_object(button_object(button, close_as(button)), box);
    }
    for (const auto& [text, at] : layout.captions) {
        dialog_.add_object(centerd_text_object(text), {at.x, at.y, 0, 0});
    }
}

entry_dialog::Outcome entry_dialog::run() {
    const ColorScope color_scope(colors_);
    pressed_ = {};
    key_release_wait();
    dialog_.execute();
    // Escape has to be read before the next wait, which lasts until it is released.
    const Outcome outcome{pressed_, escape_held()};
    key_release_wait();
    return outcome;
}

}  // namespace kit
