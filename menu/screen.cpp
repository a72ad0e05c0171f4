/*
 * Paints the ground below the main dialog and the texts in the status strip. Draw_background
 * covers the whole screen, so the main dialog must be redrawn after it, as the redraw hook does.
 * Draw_status_strip touches only the strip's bitmap in the datafile.
 */
#include "menu/screen.h"

#include <string>

#include "common/confirmation_record.h"
#include "kit/drawing.h"
#include "menu/datafile.h"
#include "platform/memory.h"

namespace tl300 {
namespace {

using kit::Box;
using kit::Color;

constexpr Color kRed{255, 0, 0};
constexpr Color kNavy{0, 0, 140};

// Works from the outside in: red lines at 2 and 3, navy at 6 and 7, grey ground from 11. The black
// fill wipes the screen, so it has to be first.
void Draw_frame() {
    kit::fill(kit::kWholeScreen, kit::kBlack.index());
    kit::outline(Box::between({2, 2}, {639, 479}), kRed.index());
    kit::outline(Box::between({3, 3}, {638, 478}), kRed.index());
    kit::outline(Box::between({6, 6}, {634, 474}), kNavy.index());
    kit::outline(Box::between({7, 7}, {633, 473}), kNavy.index());
    kit::fill(Box::between({11, 11}, {629, 469}), Color(140, 140, 140).index());
}

// Must follow Draw_frame, whose grey would cover the stripes. 15 pairs at a pitch of 32 span 480
// rows; the last pair has y = 448 and starts its stripes at 456 and 472.
void Draw_stripes() {
    constexpr int kPairs = 15;
    constexpr int kPitch = 32;
    for (int y = 0; y < kPairs * kPitch; y += kPitch) {
        kit::fill(Box::between({8, y + 8}, {632, y + 9}), kNavy.index());
        kit::fill(Box::between({8, y + 24}, {632, y + 25}), kit::kEntry0.index());
    }
}

// Centred by counting characters, which in a proportional font is only roughly right.
void Draw_memory_line(const std::string& kind, dos::MemoryFigure bytes, int y) {
    constexpr int kTypicalWidth = 7;
    const std::string line =
        "  Total Amount Of Available " + kind + " Memory = " + std::to_string(bytes) + " bytes  ";
    // Sixty characters on a screen 640 wide start at 320 - 7 * 30 = 110.
    const int x = dos::kScreenWidth / 2 - kTypicalWidth * static_cast<int>(line.size() / 2);
    kit::draw_text(line, {x, y}, kit::kBlack.index(), Color(220, 220, 220).index());
}

// A run of '#' in the strip's own ground colour wipes out the text that was there.
void Draw_status_field(int x, std::size_t width, const std::string& text) {
    constexpr int kY = 5;
    BITMAP* strip = dos::datafile_bitmap(tlstatus);
    const int ground = kit::kEntry0.index();
    kit::draw_text(std::string(width, '#'), {x, kY}, ground, ground, strip);
    kit::draw_text(text, {x, kY}, Color(240, 240, 240).index(), ground, strip);
}

}  // namespace

void Draw_background() {
    Draw_frame();
    Draw_stripes();
    kit::draw_text("S E L E C T I O N S", {253, 138}, Color(1, 220, 220).index());
    kit::draw_text("S T A T U S", {275, 400}, Color(220, 220, 1).index());

    // One reading serves both lines, and each repaint takes a new one.
    const dos::_go32_dpmi_meminfo info = dos::__dpmi_get_free_memory_information();
    Draw_memory_line("Physical", dos::_go32_dpmi_remaining_physical_memory(info), 1);
    Draw_memory_line("Virtual", dos::_go32_dpmi_remaining_virtual_memory(info), 466);
}

void Draw_status_strip(const State& state) {
    const std::string setting(common::Confirmation_text(state.confirming));
    // The widths count characters: the fixed text here has 26, which leaves 6 of the 32 for the
    // label. In the next field 19 of 22 are fixed, which leaves 3 for the setting.
    Draw_status_field(20, 32, "Active Operational File = " + std::string(state.opfile->label));
    Draw_status_field(290, 22, "Set Confirmation = " + setting);
}

}  // namespace tl300
