// Runs code in a child process whose files cannot grow past a limit, as on a full disk:
// writes past the limit fail with EFBIG instead of raising SIGXFSZ.
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>

namespace testfiles {

// The exit status of the child that ran body under the limit, or -1 when it did not exit
// normally. body's result becomes the exit status, so keep it within 0..255.
inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body)
{
    fflush(NULL);
    pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        int result = body();
        fflush(NULL);
        _exit(result);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace testfiles
