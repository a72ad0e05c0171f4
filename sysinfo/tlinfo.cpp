// TLINFO, the system-information display behind the menu's InFo button.
#include <cstdlib>

#include "common/argument_echo.h"
#include "common/identities.h"
#include "common/text_report.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "sysinfo/information_screen.h"

namespace tlinfo {
namespace {

// Each is also the exit status.
enum Error { kTemporaryFileFailed = 1, kBadLink = 2 };

constexpr const char* kTemporaryFileLines =
    "File Access  !! Error !!  in Tlinfo.exe\n\r"
    "Check the Tolvane Files and Directory, and ensure they are correct.\n\r"
    "Read the Tolvane documentation files for more detailed information ...\n\r\n\r";

constexpr const char* kBadLinkLines =
    "!! Error !! ... In Tlinfo.exe, Infromation Display Program.\n\r"
    "Invalid Chain Link Id.  Use Tlstart.exe to run this Program.\n\r\n\r";

// Returns the error it was given, so that main can report and leave in one statement.
int Err_Handler(Error error) {
    const dos::SavedTextScreen covered;
    // The first piece must be a std::string, because two plain character pointers cannot be joined
    // with +.
    common::Show_text_report(std::string("Tlinfo Ver. 1.0. Designed By ") + common::kAuthor +
                             "\n\r\n\rFor Use With Tolvane Pelmorin System Version 1.5.5\n\r" +
                             (error == kBadLink ? kBadLinkLines : kTemporaryFileLines));
    return error;
}

void Keep_time_until_escape() {
    using namespace std::chrono;
    for (;;) {
        const auto now = system_clock::now();
        Pels_time_date(now);
        // The target is worked out anew from the clock in each round, so delays do not add up. At
        // 5.3 seconds past the minute the target is 6, and the wait is 700 ms.
        const auto next_second = floor<seconds>(now) + 1s;
        // Rounding up keeps the wait from ending before the second has changed; rounded down, a
        // remainder of 0.4 ms would become 0 and the loop would spin. A key is fetched only after
        // kbhit has reported one, and a key other than Escape just causes an early redraw.
        if (dos::kbhit(ceil<milliseconds>(next_second - now)) && dos::getkey() == dos::kEscape) {
            return;
        }
    }
}

}  // namespace
}  // namespace tlinfo

int main(int argc, char** argv) {
    using namespace tlinfo;

    // A second argument is allowed, and ignored.
    if (argc < 2 || argc > 3 || !common::Has_length_up_to(common::kLinkIdLength, argv[1])) {
        return Err_Handler(kBadLink);
    }
    // The argument's length has been checked by now. An empty optional means that the echo itself
    // failed, which gets a different report from an id that does not match.
    const auto link_id = common::Echo_argument(argv[1]);
    if (!link_id) return Err_Handler(kTemporaryFileFailed);
    if (*link_id != common::kInfoLinkId) return Err_Handler(kBadLink);

    // It has to be taken before textmode changes the screen, and it gives back the caller's screen
    // when main returns.
    const dos::SavedTextScreen found;
    dos::textmode();
    dos::_setcursortype(dos::CursorType::kHidden);
    Set_screen(Host_figures());
    Keep_time_until_escape();
    return EXIT_SUCCESS;
}
