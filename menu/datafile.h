// The pictures and fonts that are appended to TL300.EXE, in the order of data/CMakeLists.txt.
#pragma once

#include <array>

#include "platform/display.h"

namespace tl300 {

enum DatafileObject { barlft, barrgh, main_title, tllogo, tlstatus, nce_15b, nce_22b };

inline constexpr std::array kDatafileTypes{DAT_BITMAP, DAT_BITMAP, DAT_BITMAP, DAT_BITMAP,
                                           DAT_BITMAP, DAT_FONT,   DAT_FONT};

}  // namespace tl300
