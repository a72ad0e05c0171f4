// A scrolling list with one selected row.
#pragma once

#include <chrono>
#include <string_view>

#include "kit/scrolling.h"

namespace kit {

class list_object : public scrolling_object {
public:
    // Gives the text of a row; for an index below 0 it stores the number of rows instead.
    using Getter = std::function<std::string_view(int index, int& count)>;

    using RowCallback = std::function<Result(int index)>;

    // `activate` is for a double click, Enter and the space bar; `select` for any other choice
    // of a row.
    list_object(Getter getter, RowCallback activate, RowCallback select = nullptr);

    void select_first();

private:
    struct Click {
        int row;
        std::chrono::steady_clock::time_point time;
    };

    [[nodiscard]] int selected() const { return entry().d1; }
    [[nodiscard]] int row_count() const override;
    void draw() override;
    void draw_row(int row, Box place) override;
    Answer handle(Message message, int detail) override;
    Answer pass_to_list(Message message, int detail);
    Answer follow_click(int buttons);
    Answer report_selection() { return select_ ? select_(selected()) : kCarryOn; }

    Getter getter_;
    RowCallback activate_;
    RowCallback select_;
    std::optional<Click> last_click_;
};

}  // namespace kit
