// A child process in a process group of its own, and waiting for what such a process does.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

using Words = std::vector<std::string>;

// Polls until the condition holds. False if it has not come true in a very long time.
bool eventually(const std::function<bool()>& condition);

// The whole process group is killed when this ends, and the child even if the test crashes.
class Process {
public:
    // `prepare` runs in the child, before the program.
    explicit Process(
        Words command, const std::function<void()>& prepare = [] {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t id() const { return id_; }

    // Waits for the end. As a shell gives it: 128 + n after signal n. Throws if it never ends.
    int exit_status();

    // From now on it cannot make a file longer than this.
    void limit_file_size(unsigned long bytes) const;

private:
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace test
