// The objects that only show something: panels, texts and pictures.
#pragma once

#include <string>

#include "kit/dialog_object.h"

namespace kit {

enum class Relief { kRaised, kSunken, kGroove, kRidge };

void draw_panel(Box box, Relief relief, const ColorSlots& colors);

template <Relief kRelief>
class panel_object : public dialog_object {
    void draw() override { draw_panel(box(), kRelief, colors()); }
};

using panel_raised_object = panel_object<Relief::kRaised>;
using panel_sunken_object = panel_object<Relief::kSunken>;
using panel_groove_object = panel_object<Relief::kGroove>;
using panel_ridge_object = panel_object<Relief::kRidge>;

class shadow_box_object : public dialog_object {
    void draw() override;
};

// The text begins at the object's top left, and is not clipped to it.
class text_object : public dialog_object {
public:
    explicit text_object(std::string_view text) : text_(text) {}

protected:
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void draw() override;

    std::string text_;
};

// The text is centred on the object's x.
class centerd_text_object : public text_object {
public:
    using text_object::text_object;

private:
    void draw() override;
};

// Shows the top left of a bitmap that stays its owner's.
class bitmap_object : public dialog_object {
public:
    explicit bitmap_object(BITMAP* bitmap) : bitmap_(bitmap) {}

private:
    void draw() override;

    BITMAP* bitmap_;
};

}  // namespace kit
