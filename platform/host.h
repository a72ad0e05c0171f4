// What the machine says about itself: environment, name, user, clock and random bytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace dos {

std::optional<std::string> getenv(const std::string& name);

// The machine's network name, else the variable HOSTNAME, else "pc".
std::string gethostname();

int getuid();
int getgid();

// The local time in the form "Sun Jan  3 09:05:07 2027\n".
std::string asctime(std::chrono::system_clock::time_point time);

// From the system's cryptographically strong source; nothing if that fails.
std::optional<std::string> random_bytes(std::size_t count);

}  // namespace dos
