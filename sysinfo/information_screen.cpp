/*
 * Paints the information screen on 25 rows of 80 columns and renews the time on it. Host_figures
 * collects the values, Set_screen draws the frames and then the text inside them, and
 * Pels_time_date overwrites just the date field. Set_screen therefore has to run first. The text
 * colour is console state that stays in force between calls, so the date takes the yellow that
 * Set_screen sets last.
 */
#include "sysinfo/information_screen.h"

#include "common/text_frame.h"
#include "platform/host.h"

namespace tlinfo {
namespace {

using namespace dos;

constexpr Attribute kBlackOnCyan{kBlack, kCyan};
constexpr Attribute kWhiteOnBlue{kWhite, kBlue};
constexpr Attribute kWhiteOnRed{kWhite, kRed};
constexpr Attribute kWhiteOnBlack{kWhite, kBlack};
constexpr Attribute kYellowOnBlack{kYellow, kBlack};
constexpr char kLightShade = '\xB0';

// The numbers are the top row, left column, bottom row and right column, counted from 0.
constexpr common::TextFrame kScreenFrame{
    0, 0, 24, 79, common::kDoubleLines, kBlackOnCyan, kBlackOnCyan, {kLightShade, kWhiteOnBlack}};
constexpr common::TextFrame kTitleBox{
    2, 7, 4, 72, common::kSingleLines, kWhiteOnBlue, kWhiteOnBlue, {' ', kWhiteOnBlue}};
constexpr common::TextFrame kInformationBox{
    6, 7, 22, 72, common::kSingleLines, kYellowOnBlack, kYellowOnBlack, {' ', kYellowOnBlack}};

// The shift divides by 1,048,576 and rounds down, so 3,145,727 bytes give 2. The kNotAvailable
// marker passes through unshifted, or it would turn into an ordinary number.
MemoryFigure Megabytes(MemoryFigure bytes) { return bytes == kNotAvailable ? bytes : bytes >> 20; }

template <typename... Values>
void Print_at(int row, int column, const char* format, Values... values) {
    // The row comes first here, while ScreenPutString below takes the column first: its 9, 3 means
    // column 9 of row 3, inside the title box.
    ScreenSetCursor(row, column);
    // Text without values goes to cputs, so a percent sign in it would not be taken for a format.
    if constexpr (sizeof...(values) == 0) {
        cputs(format);
    } else {
        cprintf(format, values...);
    }
}

}  // namespace

Figures Host_figures() {
    // Both remaining-memory figures and the page counts come from this one reading, so they agree
    // with each other.
    const _go32_dpmi_meminfo info = __dpmi_get_free_memory_information();
    return {.host_name = dos::gethostname(),
            .group = dos::getgid(),
            .user = dos::getuid(),
            .physical_mem = _go32_dpmi_remaining_physical_memory(info),
            .virtual_mem = _go32_dpmi_remaining_virtual_memory(info),
            .info = info};
}

void Set_screen(const Figures& figures) {
    common::Draw_frame(kScreenFrame);
    ScreenPutString(" Tolvane Ver. 1.5.5 ", kWhiteOnRed, 29, 0);
    common::Draw_frame(kTitleBox);
    ScreenPutString("     T O L V A N E    S Y S T E M   I N F O R M A T I O N     ", kBlackOnCyan,
                    9, 3);
    common::Draw_frame(kInformationBox);

    textcolor(kWhite);
    Print_at(6, 25, " Current System Information ");
    Print_at(8, 11, "Current Date And Current Time :");

    textcolor(kCyan);
    Print_at(10, 29, "System Base Infromation");
    // The value starts at column 21 and its padding ends at column 68, short of the box's border
    // at column 72.
    Print_at(11, 9, "Host Name = %-48s", figures.host_name.c_str());
    Print_at(12, 9, "User's Group ID = %d", figures.group);
    Print_at(13, 9, "User's ID = %d", figures.user);

    textcolor(kGreen);
    Print_at(16, 27, "Available System's Memory");
    Print_at(17, 9, "Physical Memory = %-8.0llumb", Megabytes(figures.physical_mem));
    Print_at(17, 42, "Number Of Pages = %-8.0llu", figures.info.available_physical_pages);
    Print_at(18, 9, "Virtual Memory = %-8.0llumb", Megabytes(figures.virtual_mem));
    Print_at(18, 42, "Maximun Pages = %-8.0llu", figures.info.max_pages_in_paging_file);

    textcolor(kYellow);
    Print_at(20, 26, "[  Press Escape To Exit  ]");
}

void Pels_time_date(std::chrono::system_clock::time_point now) {
    // The padding to 26 columns wipes out the tail of a longer text written there before.
    Print_at(8, 43, "%-26s", dos::asctime(now).c_str());
}

}  // namespace tlinfo
