/*
 * Shows an alert by building a short-lived dialog whose size follows from its text and buttons.
 * The font and colours are put in force first, since both the measuring and the drawing depend on
 * them. The text is then broken into lines, the box is centred, and frame, lines and buttons are
 * added from back to front. The object that closed the dialog decides the answer.
 */
#include "kit/alert.h"

#include <algorithm>
#include <vector>

#include "kit/dialog.h"
#include "kit/panels.h"
#include "kit/saved_screen.h"
#include "kit/setup.h"

namespace kit {
namespace {

constexpr int kBorder = 4;
constexpr int kMargin = 24;
constexpr int kLineGap = 6;
constexpr int kGapAboveButtons = 18;
constexpr int kButtonPadding = 6;
constexpr int kButtonGap = 32;
// The frame reaches one margin beyond the text on either side, so a line of this width makes the
// alert as wide as the screen. With a screen 640 wide it is 640 - 48 = 592.
constexpr int kWidestLine = dos::kScreenWidth - 2 * kMargin;

using Lines = std::vector<std::string_view>;

// The edges carry the alert's signal colour, so they are drawn broad.
class alert_frame_object : public dialog_object {
    void draw() override {
        fill(box(), colors().bg);
        outline(box(), kEntry0.index());
        // Rings 1 to 3 are bevelled, between a thin outline at the edge and another 4 pixels in.
        for (int ring = 1; ring < kBorder; ++ring) {
            bevel(box().inset(ring), colors().light, colors().dark);
        }
        outline(box().inset(kBorder), kEntry0.index());
    }
};

// Leaves out empty lines, and breaks one that a window name has made too wide for the screen.
Lines lines_to_show(const Alert& alert) {
    Lines lines;
    for (std::string_view rest : alert.lines) {
        // Each pass takes as many characters as fit, without regard to words, and leaves the rest
        // for the next. An empty line never enters the loop, so it adds nothing.
        while (!rest.empty()) {
            std::string_view line = rest;
            while (text_width(line) > kWidestLine) line.remove_suffix(1);
            lines.push_back(line);
            rest.remove_prefix(line.size());
        }
    }
    return lines;
}

}  // namespace

Choice degui_alert(const Alert& alert) {
    const SavedScreen covered;
    const FontScope font_scope(setup().alert_font);
    const ColorScope color_scope(alert.colors);

    const auto& [first, second] = alert.buttons;
    // Both buttons get the width of the wider label, so that they look alike.
    const int label = std::max(label_width(first.label), second ? label_width(second->label) : 0);
    Box button{0, 0, label + 2 * kButtonPadding, line_height() + 2 * kButtonPadding};
    const int buttons_width = second ? 2 * button.w + kButtonGap : button.w;

    const Lines lines = lines_to_show(alert);
    int width = buttons_width;
    for (const std::string_view line : lines) width = std::max(width, text_width(line));
    const int pitch = line_height() + kLineGap;
    const int text_height = static_cast<int>(lines.size()) * pitch;
    // However few its lines, it is high enough to cover the dialog that it speaks of.
    const int text_room = std::max(text_height, static_cast<int>(alert.lines.size()) * pitch);
    const Box inside = centred_on_screen(width, text_room + kGapAboveButtons + button.h);

    dialog box;
    // Added first, because objects are drawn in the order of adding and the frame fills its whole
    // box.
    box.add_object(alert_frame_object(), inside.inset(-kMargin));
    // Centres the text in its room. With one line shown out of three, the room is three pitches
    // and the text one, so the line starts one pitch down.
    for (int y = inside.y + (text_room - text_height) / 2; const std::string_view line : lines) {
        box.add_object(centerd_text_object(line), {inside.x + inside.w / 2, y, 0, 0});
        y += pitch;
    }
    button.x = inside.x + (inside.w - buttons_width) / 2;
    button.y = inside.y + inside.h - button.h;
    // The dialog holds its objects by pointer, so this reference stays good when the second button
    // is added.
    const dialog_object& first_button = box.add_object(button_object(first), button);
    button.x += button.w + kButtonGap;
    if (second) box.add_object(button_object(*second), button);

    // Escape gives null, which differs from the first button and so counts as the second choice,
    // even if there is only one button.
    return box.execute(&first_button) == &first_button ? Choice::kFirst : Choice::kSecondOrEscape;
}

bool ask(const Alert& question) {
    key_release_wait();
    const Choice choice = degui_alert(question);
    key_release_wait();
    return choice == Choice::kFirst;
}

void tell(const Alert& note) { ask(note); }

}  // namespace kit
