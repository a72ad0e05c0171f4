// A help topic, and its layout for the help box.
#pragma once

#include <string>
#include <string_view>

namespace kit {

struct HelpTopic {
    std::string_view menu_label;
    std::string_view title;
    std::string_view prose;  // flows freely; an empty line ends a paragraph
    int gap_before_end = 2;  // in empty lines
};

// Between its heading and its end line, in double-spaced lines of at most 54 characters.
std::string laid_out(const HelpTopic& topic);

}  // namespace kit
