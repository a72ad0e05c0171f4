/*
 * Joins a heading, the title between two rules, the prose and an end line into one string.
 * laid_out() cuts the prose at empty lines, and wrapped() refills each paragraph word by word, so
 * line breaks and spacing inside one are lost. No state is kept between calls.
 */
#include "kit/help_topic.h"

#include <algorithm>
#include <sstream>

namespace kit {
namespace {

constexpr std::size_t kLongestLine = 54;
constexpr std::string_view kParagraphEnd = "\n\n";

constexpr std::string_view kHeading =
    "\n"
    "======================\n"
    "= [ start of topic ] =\n"
    "======================\n"
    "\n";
constexpr std::string_view kEndLine = "[ end of topic ] ------------------\n";

// Every line is followed by an empty one.
std::string wrapped(std::string_view paragraph) {
    std::istringstream words{std::string(paragraph)};
    std::string text;
    std::string line;
    words >> line;
    for (std::string word; words >> word;) {
        // The 1 is the space between. A word longer than the limit gets a line to itself, uncut.
        if (line.size() + 1 + word.size() <= kLongestLine) {
            line.append(" ").append(word);
        } else {
            text.append(line).append("\n\n");
            line = word;
        }
    }
    return text.append(line).append("\n\n");
}

}  // namespace

std::string laid_out(const HelpTopic& topic) {
    const std::string rule(topic.title.size(), '-');
    std::string text(kHeading);
    text.append(rule).append("\n").append(topic.title).append("\n").append(rule).append("\n");

    for (std::string_view rest = topic.prose; !rest.empty();) {
        const std::string_view paragraph = rest.substr(0, rest.find(kParagraphEnd));
        text.append("\n").append(wrapped(paragraph));
        rest.remove_prefix(std::min(paragraph.size() + kParagraphEnd.size(), rest.size()));
    }
    // wrapped() has already left one empty line, so a gap of 2 adds one more. The gap must be at
    // least 1, as the count is unsigned.
    return text.append(topic.gap_before_end - 1, '\n').append(kEndLine);
}

}  // namespace kit
