// A process id for the tests of recovery after a crash.
#pragma once

#include <cstdint>

#include <sys/wait.h>
#include <unistd.h>

// A pid that surely runs no process now: a child's, after it has ended and been reaped.
inline int64_t endedProcessPid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}
