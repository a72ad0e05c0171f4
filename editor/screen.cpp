/*
 * Paints the editor's fixed screen from the back to the front: grounds, outlines, captions, and
 * last the status line. The status line can also be redrawn alone, because it wipes its own ground
 * first. What it shows comes from the state, which is only read here.
 */
#include "editor/screen.h"

#include <array>
#include <string>

#include "editor/datafile.h"
#include "kit/drawing.h"

namespace tledit {
namespace {

using kit::Box;
using kit::Color;
using kit::Point;

constexpr Color kCyan{0, 255, 255};
constexpr Color kRed{255, 0, 0};
// Lies just inside the blue outline from (20, 405) to (619, 435), so wiping it leaves that outline
// whole.
constexpr Box kStatusGround = Box::between({22, 406}, {617, 433});

struct Outline {
    Point first;
    Point last;
    Color color;
};

// Drawn in this order, so later outlines cover earlier ones. The second and third share their left
// and top edges at 3, where only the brighter green stays visible.
constexpr std::array<Outline, 8> kOutlines{{
    {{0, 0}, {639, 479}, {0, 150, 0}},
    {{3, 3}, {637, 477}, {0, 150, 0}},
    {{3, 3}, {638, 478}, {0, 200, 0}},
    {{6, 6}, {634, 474}, {0, 0, 200}},
    {{7, 7}, {633, 473}, {0, 0, 200}},
    {{16, 120}, {624, 142}, {0, 0, 255}},    // around the menu bar
    {{16, 400}, {624, 440}, {255, 255, 0}},  // around the status line
    {{20, 405}, {619, 435}, {0, 0, 255}},
}};

void Write(const std::string& text, Point at, Color color, DatafileObject in = kStatusFont) {
    // Text is drawn in the current font, so the chosen one has to be in force before the call
    // below.
    const kit::FontScope font_scope(dos::datafile_font(in));
    kit::draw_text(text, at, color.index());
}

}  // namespace

void Draw_screen(const State& state) {
    kit::fill(kit::kWholeScreen, state.border_color);
    kit::fill(Box::between({11, 11}, {629, 469}), Color(120, 120, 120).index());
    for (const auto& [first, last, color] : kOutlines) {
        kit::outline(Box::between(first, last), color.index());
    }
    Write("Tolvane Pelmorin System Editor", {60, 15}, {0, 0, 200}, kTitleFont);
    Write(std::string("Version 2.2   Designed And Built By ") + common::kAuthor, {50, 55},
          {0, 200, 200}, kAlertFont);
    Write("For Use With Tolvane Pelmorin System Version 1.5.5 RDZ only", {105, 85}, kit::kEntry0);
    Write("M  E  N  U     B  A  R", {290, 124}, {0, 200, 0});
    Write("Status Information", {255, 380}, kCyan);
    Draw_status_line(state);
}

void Draw_status_line(const State& state) {
    constexpr int kY = 414;
    // Until a file is loaded there is no identity to read a label from, and the name stays blank.
    const std::string file(state.opfile != nullptr ? state.opfile->short_label : "");
    const int item = state.item_on_status_line;

    // Without this, a longer old name or number would show behind a shorter new one.
    kit::fill(kStatusGround, kit::kEntry0.index());
    Write("Active Operational File = " + file, {40, kY}, kCyan);
    Write(state.automatic ? "AUTO" : "****** ", {295, kY}, state.automatic ? kRed : kCyan);
    Write("Active Item Number## = " + (item != kNoItem ? std::to_string(item) : ""), {400, kY},
          kCyan);
}

}  // namespace tledit
