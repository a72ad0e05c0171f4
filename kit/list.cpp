/*
 * Draws the rows itself but leaves selection by keys, clicks and wheel to Allegro's list
 * procedure. pass_to_list() lends that procedure the row count and compares the selection before
 * and after, so that a change is reported through select_. follow_click() adds double clicks by
 * remembering the last press. Drawing, hit tests and the engine must agree on the row height, so
 * they run under RoomyRows.
 */
#include "kit/list.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

constexpr int kSpareHeight = 4;
constexpr int kTextIndent = 4;
constexpr std::chrono::milliseconds kDoubleClickTime{400};
constexpr int kLowestRow = 13;
constexpr int kLeadingAbove = 3;

// The engine makes a row as high as the current font, and the built-in font has no leading.
// While this lives, the current font claims to be high enough for rows that can be read and hit.
class RoomyRows {
public:
    // A font 8 high passes for 13; one 16 high keeps its height.
    RoomyRows() { taller_.height = std::max(taller_.height, kLowestRow); }

private:
    // This copy must come before scope_, which makes it the current font.
    FONT taller_ = *font;
    FontScope scope_{&taller_};
};

// The engine asks through a plain function, and only for the count: the kit draws the rows.
int rows_of_list_in_turn = 0;

const char* count_rows(int index, int* count) {
    if (index < 0) *count = rows_of_list_in_turn;
    return "";
}

}  // namespace

list_object::list_object(Getter getter, RowCallback activate, RowCallback select)
    : scrolling_object(kSpareHeight),
      getter_(std::move(getter)),
      activate_(std::move(activate)),
      select_(std::move(select)) {}

void list_object::select_first() {
    entry().d1 = 0;
    entry().d2 = 0;
    entry().flags |= D_DIRTY;
    // A click on the old rows must not pair with one on the new.
    last_click_.reset();
}

int list_object::row_count() const {
    int count = 0;
    getter_(-1, count);
    return count;
}

void list_object::draw() {
    const RoomyRows rows;
    scrolling_object::draw();
}

void list_object::draw_row(int row, Box place) {
    if (row == selected()) fill(place, colors().select);
    int unused = 0;
    const int leading = place.h == kLowestRow ? kLeadingAbove : 0;
    draw_text(getter_(row, unused), {place.x + kTextIndent, place.y + leading}, colors().fg);
    if (row == selected() && has_focus()) focus_mark(place, colors().fg);
}

dialog_object::Answer list_object::handle(Message message, int detail) {
    if (message == MSG_CLICK) return follow_click(detail);
    if (message == MSG_CHAR || message == MSG_WHEEL) return pass_to_list(message, detail);
    return message == MSG_KEY ? activate_(selected()) : D_O_K;
}

dialog_object::Answer list_object::pass_to_list(Message message, int detail) {
    // count_rows() has no list object to ask, so the count is set anew before the engine can call
    // it.
    rows_of_list_in_turn = row_count();
    entry().dp = reinterpret_cast<void*>(count_rows);
    const int before = selected();
    const RoomyRows rows;
    if (message == MSG_WHEEL && !has_scroll_bar()) return D_O_K;
    const Answer answer = pass_to(d_list_proc, message, detail);
    return selected() == before ? answer : answer | report_selection();
}

dialog_object::Answer list_object::follow_click(int buttons) {
    if (const RoomyRows rows; follow_scroll_bar()) return D_O_K;

    const Point pressed_at = pointer();
    const auto pressed = mouse().time;
    const Answer answer = pass_to_list(MSG_CLICK, buttons);
    mouse_release_wait();

    // Taking the earlier click out means that a third quick click starts a new pair.
    const std::optional<Click> earlier = std::exchange(last_click_, std::nullopt);
    // A press below the last row misses the selected one and ends here. RoomyRows ends with this
    // if, so the callbacks after it run with the real font.
    if (const RoomyRows rows; !place_of(selected()).contains(pressed_at)) return answer;
    if (earlier && earlier->row == selected() && pressed - earlier->time <= kDoubleClickTime) {
        return answer | activate_(selected());
    }
    last_click_ = Click{selected(), pressed};
    return answer | report_selection();
}

}  // namespace kit
