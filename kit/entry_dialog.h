// The dialog in which the user enters one text: a panel, an edit box, buttons and captions.
#pragma once

#include <string>
#include <vector>

#include "kit/button.h"
#include "kit/dialog.h"
#include "kit/edittext.h"

namespace kit {

struct PlacedButton {
    Button button;
    Box box;
};

struct PlacedText {
    std::string_view text;
    Point at;
};

struct EntryLayout {
    Box panel;
    Box field;
    std::size_t longest;
    std::vector<PlacedButton> buttons;  // Enter in the edit box stands for the first
    std::vector<PlacedText> captions;   // centred on their x
    color_scheme colors;
    std::string_view first_text{};
    edittext_object::Echo echo = edittext_object::Echo::kCharacters;
};

class entry_dialog {
public:
    struct Outcome {
        std::string_view label;  // of the button that closed the dialog
        bool escape_held;

        [[nodiscard]] bool is(const Button& button) const { return label == button.label; }
    };

    explicit entry_dialog(const EntryLayout& layout);

    // Runs between two key-release waits. The edit box keeps its text from run to run.
    Outcome run();

    [[nodiscard]] edittext_object& field() const { return *field_; }

private:
    dialog dialog_;
    edittext_object* field_;
    color_scheme colors_;
    std::string_view pressed_;
};

}  // namespace kit
