/*
 * Draws a push button and runs its command. A click, the shortcut character and the engine's key
 * message all end in MSG_KEY, which the base class answers by calling the key callback. The
 * callback's result then tells the dialog whether to go on or close.
 */
#include "kit/button.h"

#include <algorithm>

namespace kit {

button_object::button_object(Button button) : button_object(button, [] { return kClose; }) {}

button_object::button_object(Button button, Callback command)
    : label_(button.label), key_(static_cast<char>(utolower(button.key))) {
    set_key_callback(std::move(command));
}

void button_object::draw() {
    const ColorSlots slots = colors();
    const bool pressed = (entry().flags & D_SELECTED) != 0;
    const Box face = box().inset(1);

    // The outline leaves out the corners, which makes them look round.
    fill(box(), slots.bg);
    fill({face.x, box().y, face.w, box().h}, slots.fg);
    fill({box().x, face.y, box().w, face.h}, slots.fg);
    fill(face, pressed ? slots.select : slots.face);
    // Swapping the light and dark edges makes the face look pushed in, and the label moves one
    // pixel down and right with it.
    bevel(face, pressed ? slots.dark : slots.light, pressed ? slots.light : slots.dark);

    const int sunk = pressed ? 1 : 0;
    const int above_label = (box().h - line_height()) / 2;
    const Point at{box().x + (box().w - label_width(label_)) / 2 + sunk,
                   box().y + above_label + sunk};
    draw_label(label_, at, slots.fg);
    // With 6 pixels above the label the mark sits 5 inside the edge; lower or higher buttons keep
    // it between 3 and 5.
    if (has_focus()) focus_mark(box().inset(std::clamp(above_label - 1, 3, 5)), slots.fg);
}

dialog_object::Answer button_object::handle(Message message, int detail) {
    if (message == MSG_CLICK) return follow_click(detail);
    // A key of 0 means that the button has no shortcut, so it must not be compared.
    if (message == MSG_XCHAR && key_ != 0 && Key{detail}.letter() == key_) {
        return handle(MSG_KEY, detail) | D_USED_CHAR;
    }
    return dialog_object::handle(message, detail);
}

// The stock exit button answers "close" exactly when it is released with the pointer on it.
dialog_object::Answer button_object::follow_click(int buttons) {
    entry().flags |= D_EXIT;
    if (pass_to(d_button_proc, MSG_CLICK, buttons) != D_CLOSE) return D_O_K;
    // The stock procedure clears the pressed flag on its way out without drawing, so the button is
    // shown raised again before its command runs.
    draw();
    return handle(MSG_KEY, 0);
}

}  // namespace kit
