/*
 * Wraps C library and system calls so that a missing variable or a lack of random bytes comes back
 * as an empty optional.
 */
#include "platform/host.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>

namespace dos {

std::optional<std::string> getenv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return value;
}

std::string gethostname() {
    std::array<char, 128> buffer{};
    // The last zero byte is held back from the call, so the name ends even if it was cut short.
    std::string name = ::gethostname(buffer.data(), buffer.size() - 1) == 0 ? buffer.data() : "";
    // For a name of blanks alone, npos + 1 wraps to 0 and everything is erased, which leads on to
    // HOSTNAME.
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty()) name = getenv("HOSTNAME").value_or("");
    return name.empty() ? "pc" : name;
}

int getuid() { return static_cast<int>(::getuid()); }

int getgid() { return static_cast<int>(::getgid()); }

std::string asctime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%a %b %e %T %Y\n", &local)};
}

std::optional<std::string> random_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    // getentropy refuses requests above 256 bytes.
    if (getentropy(bytes.data(), count) != 0) return std::nullopt;
    return bytes;
}

}  // namespace dos
