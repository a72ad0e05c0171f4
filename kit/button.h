// A push button. In its label, '&' underlines the next letter.
#pragma once

#include <string>

#include "kit/dialog_object.h"
#include "platform/key_decoder.h"

namespace kit {

struct Button {
    std::string_view label;
    char key = 0;  // matched without regard to case
};

inline constexpr char kEscapeKey = dos::kEscape;

inline constexpr Button kOkButton{"Ok"};
inline constexpr Button kCancelButton{"Cancel", kEscapeKey};

class button_object : public dialog_object {
public:
    // One that closes its dialog.
    explicit button_object(Button button);

    // The command is both its key callback and its click callback.
    button_object(Button button, Callback command);

private:
    void draw() override;
    Answer handle(Message message, int detail) override;
    [[nodiscard]] bool takes_focus() const override { return true; }
    Answer follow_click(int buttons);

    std::string label_;
    char key_;
};

}  // namespace kit
