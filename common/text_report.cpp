/*
 * Switches to text mode, prints the caller's lines and a prompt, and blocks until Escape.
 */
#include "common/text_report.h"

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace common {

void Show_text_report(std::string_view lines) {
    dos::textmode();
    dos::cputs(lines);
    dos::cputs("Press Escape to continue ....\n\r");
    dos::wait_for_escape();
}

}  // namespace common
