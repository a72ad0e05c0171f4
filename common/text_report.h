// The text screen on which the menu, the start-up program and the information display report.
#pragma once

#include <string_view>

namespace common {

// Shows the lines from the top left of a cleared screen, grey on black, and waits for Escape.
void Show_text_report(std::string_view lines);

}  // namespace common
