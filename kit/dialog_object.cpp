/*
 * Supplies the default behaviour of dialog objects: a key message runs the callback, if one is
 * set, and other messages are answered with kCarryOn.
 */
#include "kit/dialog_object.h"

namespace kit {

void place(DIALOG& entry, Box box) {
    entry.x = box.x;
    entry.y = box.y;
    entry.w = box.w;
    entry.h = box.h;
}

dialog_object::Answer dialog_object::handle(Message message, int /*detail*/) {
    return message == MSG_KEY && key_callback_ ? key_callback_() : kCarryOn;
}

dialog_object::Answer dialog_object::pass_to(StockProcedure procedure, Message message,
                                             int detail) {
    return procedure(message, entry_, detail);
}

}  // namespace kit
