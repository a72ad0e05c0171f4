// The fonts that are appended to TLEDIT.EXE, in the order of data/CMakeLists.txt.
#pragma once

#include <array>

#include "platform/display.h"

namespace tledit {

enum DatafileObject {
    brt_helv_22b,
    brt_helv_38b,
    brt_nce_15b,
    brt_nce_22,
    brt_nce_22b,
    brt_nec_11b,
    brt_nec_29b,
};

inline constexpr std::array kDatafileTypes{DAT_FONT, DAT_FONT, DAT_FONT, DAT_FONT,
                                           DAT_FONT, DAT_FONT, DAT_FONT};

inline constexpr DatafileObject kTitleFont = brt_helv_38b;
inline constexpr DatafileObject kStatusFont = brt_nce_15b;
inline constexpr DatafileObject kAlertFont = brt_nce_22b;

}  // namespace tledit
