/*
 * Runs one program and waits for its end. command_words settles what to start, directly or through
 * the interpreter, and an empty result stops the call before screen or terminal is touched. run
 * then lends the terminal to the child and waits.
 */
#include "platform/command.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/job_control.h"
#include "platform/paths.h"
#include "platform/terminal.h"
#include "platform/text_screen.h"

namespace dos {
namespace {

using Words = std::vector<std::string>;

constexpr int kSignalStatusBase = 128;

struct Arguments {
    Words words;
    bool redirected = false;
    std::string for_interpreter;  // the text, with every quote that has no partner escaped
};

// Builds two forms in one pass: words with paired quotes taken off for a direct start, and text
// with the quotes kept for an interpreter. The input a "b c" it's gives the words a, b c and it's,
// and the text a "b c" it\'s.
Arguments split_arguments(std::string_view text) {
    Arguments arguments;
    bool in_word = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character != ' ' && !in_word) arguments.words.emplace_back();
        in_word = character != ' ';

        // A quote without a partner, like the one in "it's", is an ordinary character.
        const bool is_quote = character == '"' || character == '\'';
        const std::size_t partner = is_quote ? text.find(character, at + 1) : std::string::npos;
        // A quoted stretch is taken whole, so a blank in it splits nothing and a '<' in it does
        // not count as redirection. An empty pair of quotes still makes an empty word.
        if (partner != std::string::npos) {
            arguments.words.back() += text.substr(at + 1, partner - at - 1);
            arguments.for_interpreter += text.substr(at, partner - at + 1);
            at = partner;
            continue;
        }
        if (in_word) arguments.words.back() += character;
        if (is_quote && !arguments.for_interpreter.ends_with('\\'))
            arguments.for_interpreter += '\\';
        arguments.for_interpreter += character;
        arguments.redirected |= character == '<' || character == '>' || character == '|';
    }
    return arguments;
}

// With a directory in front, nobody searches the PATH for it or takes it for an option.
std::string explicit_path(std::string_view program) {
    const std::string path = host_path(program);
    return path.starts_with('/') ? path : "./" + path;
}

std::string command_interpreter() {
    const std::string named = getenv("COMSPEC").value_or("");
    return _is_executable(named) ? explicit_path(named) : "/bin/sh";
}

// A single quote cannot stand inside single quotes, so they are closed, the quote is escaped, and
// they are opened again: it's becomes 'it'\''s'.
std::string quoted_for_interpreter(std::string_view word) {
    std::string quoted = "'";
    for (const char character : word) {
        quoted += character == '\'' ? std::string(R"('\'')") : std::string(1, character);
    }
    return quoted + "'";
}

// Empty if there is nothing that could be started.
Words command_words(std::string_view program, std::string_view argument_text) {
    if (!__file_exists(program)) return {};
    Words words{explicit_path(program)};
    if (is_batch_file(program)) words.insert(words.begin(), command_interpreter());
    // For a batch file the first word is the interpreter, so the file itself needs no execute
    // permission.
    if (access(words.front().c_str(), X_OK) != 0) return {};

    const Arguments arguments = split_arguments(argument_text);
    if (!arguments.redirected) {
        words.insert(words.end(), arguments.words.begin(), arguments.words.end());
        return words;
    }
    std::string line;
    // The program's words are quoted, but the argument text follows unquoted, so that the
    // interpreter acts on the '<', '>' or '|' in it.
    for (const std::string& word : words) line += quoted_for_interpreter(word) + " ";
    return {command_interpreter(), "-c", line + arguments.for_interpreter};
}

std::optional<pid_t> spawn(Words words, CtrlC ctrl_c) {
    std::vector<char*> argv;
    // The pointers lead into words, which must stay unchanged until posix_spawn has returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    job::expect_children();
    setenv("PWD", getcwd().c_str(), 1);
    std::optional<posix::BlockedSignals> inherited;
    // A child starts with its parent's signal mask, so SIGINT blocked here is blocked in the child
    // too.
    if (ctrl_c == CtrlC::kIsHeldBack) inherited.emplace({SIGINT});

    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
    return child;
}

int wait_for(pid_t child) {
    for (;;) {
        int status = 0;
        const pid_t changed = waitpid(-1, &status, WUNTRACED);
        // An interrupted wait is no failure: changed is -1 then, and the next test goes round
        // again.
        if (changed < 0 && errno != EINTR) return kNotStarted;
        if (changed != child) continue;  // only something that a child has left behind
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return kSignalStatusBase + WTERMSIG(status);
        // WUNTRACED also reports a stopped child, which is the case left over here.
        job::continue_stopped(child);
    }
}

int run(Words words, CtrlC ctrl_c) {
    const terminal::Loan loan;
    const auto child = spawn(std::move(words), ctrl_c);
    if (!child) return kNotStarted;
    terminal::Loan::lent_to(*child);
    return wait_for(*child);
}

}  // namespace

int system(std::string_view program, std::string_view arguments, CtrlC ctrl_c) {
    Words words = command_words(program, arguments);
    if (words.empty()) return kNotStarted;

    show_screen();
    const int status = run(std::move(words), ctrl_c);
    forget_shown_screen();
    return status;
}

}  // namespace dos
