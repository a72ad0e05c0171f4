/*
 * Turns colours into palette indices and keeps the slots that objects draw in by default. Those
 * slots are shared state: degui_set_colors replaces them until further notice, a ColorScope only
 * while it lives.
 */
#include "kit/colors.h"

#include "platform/display.h"

namespace kit {
namespace {

ColorSlots current = kDefaultSlots;

}  // namespace

int Color::index() const { return entry_ ? *entry_ : makecol(red_, green_, blue_); }

int ColorSlots::paper() const {
    const auto brightness = [](int index) { return getr(index) + getg(index) + getb(index); };
    return brightness(face) >= brightness(bg) ? face : bg;
}

// Colours become indices here, so the result fits the palette of this moment and does not follow
// later changes to it.
ColorSlots color_scheme::over(ColorSlots slots) const {
    if (fg) slots.fg = fg->index();
    if (bg) slots.bg = bg->index();
    if (light) slots.light = light->index();
    if (dark) slots.dark = dark->index();
    if (select) slots.select = select->index();
    if (face) slots.face = face->index();
    return slots;
}

void degui_set_colors(const ColorSlots& slots) {
    PALETTE palette;
    // Starting from the palette in force keeps the entries that are not slots. Palette parts run
    // from 0 to 63, not to 255.
    get_palette(palette);
    palette[slots.fg] = {8, 8, 8, 0};
    palette[slots.separator] = {32, 32, 32, 0};
    palette[slots.bg] = {48, 48, 48, 0};
    palette[slots.light] = {63, 63, 63, 0};
    palette[slots.dark] = {23, 23, 23, 0};
    palette[slots.select] = {32, 48, 32, 0};
    palette[slots.face] = {55, 55, 55, 0};
    palette[slots.disabled] = {32, 32, 32, 0};
    dos::load_palette(palette);
    current = slots;
}

const ColorSlots& default_colors() { return current; }

// The old slots are copied before the scheme is laid over them. Nested scopes therefore build on
// each other, and must end in reverse order.
ColorScope::ColorScope(const color_scheme& scheme) : before_(current) {
    current = scheme.over(current);
}

ColorScope::~ColorScope() { current = before_; }

}  // namespace kit
