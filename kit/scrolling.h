// What a list and a text box share: rows of text on paper, beside a scroll bar.
#pragma once

#include "kit/dialog_object.h"

namespace kit {

// The engine's procedures scroll by key and wheel, and keep the first row shown in the entry's d2.
// The bar is the kit's own: theirs shrinks to nothing beside a long list.
class scrolling_object : public dialog_object {
protected:
    // `spare_height` is how much of the box the engine keeps free of rows.
    explicit scrolling_object(int spare_height) : spare_height_(spare_height) {}

    [[nodiscard]] virtual int row_count() const = 0;
    virtual void draw_row(int row, Box place) = 0;

    [[nodiscard]] bool takes_focus() const override { return true; }
    [[nodiscard]] Box paper() const;
    [[nodiscard]] Box place_of(int row) const;
    [[nodiscard]] int rows_shown() const { return (box().h - spare_height_) / line_height(); }
    [[nodiscard]] bool has_scroll_bar() const { return rows_hidden() > 0; }
    void draw() override;

    // Pages or drags until the button is released. False if the press was not on the bar.
    bool follow_scroll_bar();

private:
    [[nodiscard]] int rows_hidden() const { return row_count() - rows_shown(); }
    [[nodiscard]] Box trough() const;
    [[nodiscard]] Box slider() const;
    void draw_scroll_bar();

    int spare_height_;
};

}  // namespace kit
