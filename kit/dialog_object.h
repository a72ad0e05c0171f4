// What every object of a dialog has: a place, colours, callbacks and an entry in the engine.
#pragma once

#include <functional>
#include <optional>

#include "kit/colors.h"
#include "kit/drawing.h"
#include "kit/input.h"

namespace kit {

// What a callback asks of its dialog.
enum Result { kCarryOn = D_O_K, kClose = D_CLOSE, kRedraw = D_REDRAW };

using Callback = std::function<Result()>;

// Tells the engine where an object stands.
void place(DIALOG& entry, Box box);

class dialog;

class dialog_object {
public:
    virtual ~dialog_object() = default;

    // For its shortcut key, and for Enter or the space bar while it has the focus.
    void set_key_callback(Callback callback) { key_callback_ = std::move(callback); }

protected:
    // The kinds of message that the engine sends, and the flags that an object answers with.
    using Message = int;
    using Answer = int;
    using StockProcedure = Answer (*)(Message, DIALOG*, int);

    virtual void draw() = 0;
    virtual Answer handle(Message message, int detail);
    [[nodiscard]] virtual bool takes_focus() const { return false; }

    // Lets one of the engine's own procedures deal with a message.
    Answer pass_to(StockProcedure procedure, Message message, int detail);

    [[nodiscard]] DIALOG& entry() const { return *entry_; }
    [[nodiscard]] Box box() const { return box_; }
    [[nodiscard]] ColorSlots colors() const { return own_colors_.value_or(default_colors()); }
    [[nodiscard]] bool has_focus() const { return (entry_->flags & D_GOTFOCUS) != 0; }

private:
    friend class dialog;

    dialog* owner_ = nullptr;
    DIALOG* entry_ = nullptr;
    Box box_;
    std::optional<ColorSlots> own_colors_;
    Callback key_callback_;
};

}  // namespace kit
