// The colours in which the editor's dialogs and alerts say what kind they are.
#pragma once

#include "kit/colors.h"

namespace tledit {

constexpr kit::color_scheme Color_set(kit::Color text, kit::Color background, kit::Color edges,
                                      kit::Color pressed, kit::Color face) {
    // The edges colour fills both the third and the fourth place of the scheme. The pressed face
    // comes before the ordinary one, as in the lists below.
    return {text, background, edges, edges, pressed, face};
}

// Text, background, edges, pressed face, button face.
inline constexpr auto kDialogColors =
    Color_set({0, 0, 0}, {180, 180, 180}, {0, 0, 180}, {0, 250, 0}, {200, 200, 200});
// Differs from kDialogColors only in the darker green of the pressed face.
inline constexpr auto kPathDialogColors =
    Color_set({0, 0, 0}, {180, 180, 180}, {0, 0, 180}, {10, 180, 10}, {200, 200, 200});
inline constexpr auto kSelectorColors =
    Color_set({0, 0, 100}, {180, 180, 180}, {0, 0, 200}, {150, 150, 150}, {120, 120, 120});
// The one set here without the light grey background.
inline constexpr auto kQuestionColors =
    Color_set({240, 200, 0}, {100, 100, 110}, {240, 200, 0}, {0, 100, 0}, {150, 0, 150});
inline constexpr auto kCompletionColors =
    Color_set({0, 0, 0}, {180, 180, 180}, {0, 200, 0}, {150, 150, 150}, {120, 120, 120});
inline constexpr auto kCautionColors =
    Color_set({0, 0, 0}, {180, 180, 180}, {200, 200, 0}, {150, 150, 150}, {120, 120, 120});
// Shares its background and button faces with the completion and caution sets, so text and edges
// alone tell the three apart: here red text within green edges.
inline constexpr auto kAccessErrorColors =
    Color_set({180, 0, 0}, {180, 180, 180}, {0, 200, 0}, {150, 150, 150}, {120, 120, 120});
inline constexpr auto kFileErrorColors =
    Color_set({200, 0, 0}, {180, 180, 180}, {200, 0, 0}, {0, 180, 0}, {0, 0, 120});
// Like kFileErrorColors but for a brighter blue button face.
inline constexpr auto kNotOpenedColors =
    Color_set({200, 0, 0}, {180, 180, 180}, {200, 0, 0}, {0, 180, 0}, {0, 0, 180});

}  // namespace tledit
