/*
 * Paints panels, a shadowed sheet, text and bitmaps from the object's current box and colours,
 * back to front: later fills and bevels cover part of the earlier ones.
 */
#include "kit/panels.h"

namespace kit {

void draw_panel(Box box, Relief relief, const ColorSlots& colors) {
    const auto edge = [&](Box ring, bool rising) {
        bevel(ring, rising ? colors.light : colors.dark, rising ? colors.dark : colors.light);
    };
    fill(box, colors.bg);
    // The outer ring rises for raised and ridge, the inner one for raised and groove, so a groove
    // falls and then rises, and a ridge does the reverse.
    edge(box, relief == Relief::kRaised || relief == Relief::kRidge);
    // A sunken panel is one pixel deep: pictures are laid into it right up to that edge.
    if (relief != Relief::kSunken) edge(box.inset(1), relief != Relief::kRidge);
}

void shadow_box_object::draw() {
    constexpr int kShadow = 2;
    const Box sheet{box().x, box().y, box().w - kShadow, box().h - kShadow};
    fill({sheet.x + kShadow, sheet.y + kShadow, sheet.w, sheet.h}, colors().dark);
    fill(sheet, colors().bg);
    bevel(sheet, colors().light, colors().dark);
}

void text_object::draw() { draw_text(text_, {box().x, box().y}, colors().fg); }

void centerd_text_object::draw() {
    draw_text(text(), {box().x - text_width(text()) / 2, box().y}, colors().fg);
}

void bitmap_object::draw() {
    blit(bitmap_, dos::canvas(), 0, 0, box().x, box().y, box().w, box().h);
}

}  // namespace kit
