// peak_launcher REPORT PROGRAM [ARG]...: runs PROGRAM (found on PATH) with its arguments, waits
// for it, and writes to REPORT its peak resident memory in kilobytes, its user and system
// seconds and its wall seconds, on one line. The exit status is the program's (128 + the
// signal when one ended it; 127 when it could not be started or REPORT not written).
//
// Why a program of its own: the rusage of a child counts the pages it shared with its parent
// before its exec, which for a child of a large benchmark are the benchmark's. This launcher is
// small, so its child's peak is the program's own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <time.h>
#include <cstdio>

extern char** environ;

namespace {

double Now()
{
    struct timespec t = {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double CpuSeconds(const struct rusage& usage)
{
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: peak_launcher REPORT PROGRAM [ARG]...\n");
        return 127;
    }
    double start = Now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        fprintf(stderr, "peak_launcher: cannot start %s\n", argv[2]);
        return 127;
    }
    int status = 0;
    struct rusage usage = {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return 127;
    double seconds = Now() - start;
    FILE* report = fopen(argv[1], "w");
    if (report == nullptr)
        return 127;
    fprintf(report, "%ld %.6f %.6f\n", usage.ru_maxrss, CpuSeconds(usage), seconds);
    if (fclose(report) != 0)
        return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
