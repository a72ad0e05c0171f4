/*
 * Passes an argument through a scratch file and gives back its first whitespace-delimited word: "
 * AB CD" becomes "AB". The link variant first demands exactly one argument of 1 to 10 characters.
 */
#include "common/argument_echo.h"

#include <sstream>

#include "common/identities.h"
#include "platform/files.h"

namespace common {

std::optional<std::string> Echo_argument(std::string_view argument) {
    constexpr std::string_view kEchoFile = "pels.tmp";
    const bool created = dos::create_file(kEchoFile, argument);
    const auto echo = created ? dos::read_file(kEchoFile, argument.size()) : std::nullopt;
    // Comes before the check so that a failed read leaves no file behind either.
    dos::remove(kEchoFile);
    if (!echo) return std::nullopt;

    std::string word;
    std::istringstream(*echo) >> word;
    return word;
}

std::optional<std::string> Echo_link_argument(int argc, const char* const* argv) {
    if (argc != 2 || !Has_length_up_to(kLinkIdLength, argv[1])) return std::nullopt;
    return Echo_argument(argv[1]);
}

}  // namespace common
