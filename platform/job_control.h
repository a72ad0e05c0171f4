// Who has the terminal: the user's shell, this program, or something that it has started.
//
// Children stay in our process group, so to the user's shell the whole system is one job.
// Only the platform layer includes this. All of it is safe in a signal handler.
#pragma once

#include <sys/types.h>

namespace dos::job {

bool in_foreground();

// Stops, as any background job does, until the user's "fg". False if that can never come.
bool await_foreground();

// Call before starting a child. What it leaves behind then becomes ours, to wait for.
void expect_children();

// Continues a child that has stopped, unless that is for the user's shell to do.
void continue_stopped(pid_t child);

// From a shell of ours that was killed, and never from the user's own.
void take_terminal_back();

// Hangs up on the child and on what it has on the terminal, and gives them a moment to end.
void hang_up_on(pid_t child);

}  // namespace dos::job
