// A scrolling box of text that is neither wrapped nor edited.
#pragma once

#include <string>
#include <vector>

#include "kit/scrolling.h"

namespace kit {

class textbox_object : public scrolling_object {
public:
    textbox_object();

    // Splits the text at its line feeds, and shows it from its first line.
    void set_text(const std::string& text);

private:
    [[nodiscard]] int row_count() const override { return static_cast<int>(lines_.size()); }
    void draw() override;
    void draw_row(int row, Box place) override;
    Answer handle(Message message, int detail) override;

    std::vector<std::string> lines_;
};

}  // namespace kit
