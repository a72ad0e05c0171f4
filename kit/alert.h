// Alerts: up to three lines and one or two buttons, in the middle of the screen.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "kit/button.h"

namespace kit {

struct Buttons {
    Button first;
    std::optional<Button> second{};
};

inline constexpr Buttons kOk{{"  OK  "}};
inline constexpr Buttons kWideOk{{"   OK   "}};
inline constexpr Buttons kYesNo{{"   &YES   ", 'y'}, Button{"   NO   ", kEscapeKey}};
inline constexpr Buttons kPlainYesNo{{"   YES   ", 'y'}, kYesNo.second};
inline constexpr Buttons kOkCancel{kWideOk.first, Button{" Cancel "}};

struct Alert {
    std::array<std::string_view, 3> lines;
    Buttons buttons;
    color_scheme colors;

    // The same alert with one line filled in. The text must outlive it.
    [[nodiscard]] constexpr Alert with_line(std::size_t index, std::string_view text) const {
        Alert filled = *this;
        filled.lines.at(index) = text;
        return filled;
    }
};

enum class Choice { kFirst, kSecondOrEscape };

// Shows the alert in the alert font, with its first button focused, and puts the screen back.
Choice degui_alert(const Alert& alert);

// The same between two key-release waits, so that no held key answers it or what follows it.
bool ask(const Alert& question);
void tell(const Alert& note);

}  // namespace kit
