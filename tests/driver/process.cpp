/*
 * Starts a program by fork and exec in a session of its own, collects its exit status once, and
 * kills its whole group at the end. Waiting is done by polling with a deadline, so a program that
 * hangs makes a test fail instead of blocking it.
 */
#include "tests/driver/process.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace test {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Process::Process(Words command, const std::function<void()>& prepare) {
    // The pointers lead into `command`, which is a copy of the child's own and lives until the
    // exec.
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The child's id becomes its group's id too, which the destructor's kill of -id_ relies on.
    setsid();
    // Ignored signals would otherwise stay ignored in the new program.
    for (int signal = 1; signal < SIGRTMIN; ++signal) std::signal(signal, SIG_DFL);
    const rlimit no_core_files{};
    setrlimit(RLIMIT_CORE, &no_core_files);
    prepare();
    execvp(argv[0], argv.data());
    // Leaves without running the exit handlers or flushing the buffers copied from the test.
    _exit(127);
}

Process::~Process() {
    kill(-id_, SIGKILL);
    // Once reaped, the id may belong to another process, so the child is not signalled or awaited
    // again.
    if (status_) return;
    kill(id_, SIGKILL);  // in case it has not got as far as its own group
    waitpid(id_, nullptr, 0);
}

int Process::exit_status() {
    int status = 0;
    if (!status_) {
        if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
            throw std::runtime_error("the program did not end");
        }
        // Kept, because a child can be reaped only once. SIGKILL, for example, gives 137.
        status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *status_;
}

void Process::limit_file_size(unsigned long bytes) const {
    const rlimit limit{bytes, bytes};
    if (prlimit(id_, RLIMIT_FSIZE, &limit, nullptr) != 0) throw std::runtime_error("no limit set");
}

}  // namespace test
