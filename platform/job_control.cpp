#include "platform/job_control.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <span>
#include <string_view>

#include "platform/posix.h"

namespace dos::job {
namespace {

constexpr int kMomentInMilliseconds = 10;

void let_moments_pass(int moments) { poll(nullptr, 0, moments * kMomentInMilliseconds); }

pid_t terminal_owner() { return tcgetpgrp(STDIN_FILENO); }

// A shell with job control would have given us a group apart from the terminal's own command.
bool under_a_shell() { return getpgrp() != getsid(0); }

// Without a shell Ctrl-Z stops nothing, but programs like top then stop themselves. We would
// never hear of one that a script has started.
void undo_ctrl_z(int /*signal*/) {
    const int interrupted_errno = errno;
    let_moments_pass(20);
    kill(0, SIGCONT);
    errno = interrupted_errno;
}

// Whether the group has died out, or holds a process that a child has left to us.
bool is_left_behind(pid_t group) {
    siginfo_t unused{};
    return waitid(P_PGID, group, &unused, WEXITED | WNOHANG | WNOWAIT) == 0 ||
           (kill(-group, 0) != 0 && errno == ESRCH);
}

posix::Descriptor open_list_of_children(pid_t parent) {
    std::array<char, 64> path{};
    char* end = path.data();
    for (const std::string_view folder : {"/proc/", "/task/"}) {
        end = std::ranges::copy(folder, end).out;
        end = std::to_chars(end, &path.back(), parent).ptr;
    }
    std::ranges::copy(std::string_view("/children"), end);
    return posix::Descriptor(open(path.data(), O_RDONLY));
}

// A process and its descendants, in fixed storage for the sake of signal handlers.
class Family {
public:
    explicit Family(pid_t head) : members_{head} {
        for (std::size_t next = 0; next < count_; ++next) add_children_of(members_[next]);
    }

    std::span<pid_t> members() { return {members_.data(), count_}; }

private:
    void add_children_of(pid_t parent) {
        const posix::Descriptor list = open_list_of_children(parent);
        pid_t child = 0;
        for (char digit = 0; count_ < members_.size() && read(list.number(), &digit, 1) == 1;) {
            if (digit == ' ') members_[count_++] = child;
            child = digit == ' ' ? 0 : child * 10 + (digit - '0');
        }
    }

    std::array<pid_t, 256> members_;
    std::size_t count_ = 1;
};

bool all_have_ended(std::span<const pid_t> processes) {
    return std::ranges::all_of(processes, [](pid_t process) {
        return waitpid(process, nullptr, WNOHANG) > 0 || kill(process, 0) != 0;
    });
}

}  // namespace

bool in_foreground() {
    const pid_t owner = terminal_owner();
    return owner < 0 || owner == getpgrp();
}

bool await_foreground() {
    if (in_foreground()) return true;
    tcdrain(STDIN_FILENO);  // changes nothing, but the host stops a background job for it
    return in_foreground();
}

void expect_children() {
    std::signal(SIGCHLD, SIG_DFL);  // if it came to us ignored, there would be no status
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    if (!under_a_shell()) std::signal(SIGTSTP, undo_ctrl_z);
}

void continue_stopped(pid_t child) {
    if (terminal_owner() == child) {
        kill(-child, SIGCONT);  // a shell that suspends itself here has nobody to wake it
    } else if (!under_a_shell()) {
        kill(0, SIGCONT);
    }
}

void take_terminal_back() {
    const pid_t owner = terminal_owner();
    if (in_foreground() || (under_a_shell() && !is_left_behind(owner))) return;
    let_moments_pass(10);  // it may be a job of the user's shell that has only just ended
    const posix::BlockedSignals blocked{SIGTTOU};
    if (terminal_owner() == owner) tcsetpgrp(STDIN_FILENO, getpgrp());
}

// Our own group will not do: it also holds our caller, and what earlier children left running.
void hang_up_on(pid_t child) {
    Family family(child);
    const std::span all = family.members();
    const auto spared = std::partition(all.begin(), all.end(), [=](pid_t member) {
        const pid_t group = getpgid(member);
        return member == child || group == getpgrp() || group == terminal_owner();
    });
    const std::span on_terminal(all.begin(), spared);
    for (const pid_t member : on_terminal) {
        kill(member, SIGHUP);
        kill(member, SIGCONT);
    }
    constexpr int kLooks = 100;
    for (int look = 0; look < kLooks && !all_have_ended(on_terminal); ++look) let_moments_pass(1);
}

}  // namespace dos::job
