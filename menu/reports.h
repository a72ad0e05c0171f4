// The menu's numbered error reports, and the colours that all its alerts share.
#pragma once

#include "kit/colors.h"

namespace tl300 {

// A report that ends the program gives its number to the exit status.
enum class Report {
    kBadCommandLine = 1,
    kWrongLinkId = 3,
    kDatafileNotLoaded = 4,
    kNoGraphicsMode = 5,
    kFileNotOpened = 7,
    kFileNotRead = 8,
    kLaunchRecordNotWritten = 9,
    kSettingFileFailed = 10,
};

constexpr int Exit_status(Report report) { return static_cast<int>(report); }

// Returns when the user has acknowledged the report. What follows is the caller's to decide.
void Menu_error(Report report);

// An alert says what kind it is by the colour of its edges.
constexpr kit::color_scheme Signal(kit::Color edges) {
    return kit::color_scheme{.fg = kit::kBlack,
                             .bg = kit::Color{160, 160, 160},
                             .select = kit::Color{0, 180, 0},
                             .face = kit::Color{190, 190, 190}}
        .with_edges(edges);
}

inline constexpr kit::color_scheme kRedSignal = Signal({255, 0, 0});
inline constexpr kit::color_scheme kGreenSignal = Signal({0, 255, 0});
inline constexpr kit::color_scheme kYellowSignal = Signal({255, 255, 0});
inline constexpr kit::color_scheme kWhiteSignal = Signal({255, 255, 255});

}  // namespace tl300
