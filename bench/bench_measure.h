// Measurements that the export benchmarks share: wall and CPU time, peak memory, an export
// through a loaded exporter, and OGRE's converter run alone on the file it wrote.
#pragma once
#include "impexp.h"
#include "iparamb2.h"
#include "maxhost/core_interface.h"
#include "maxhost/scene.h"
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

inline double CpuSeconds(const struct rusage& usage)
{
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

inline double SelfCpuSeconds()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage);
}

// A "Vm...:" line of /proc/self/status, in kilobytes; -1 when absent.
inline long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == field && status >> value)
            return value;
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Resets the peak resident size to the current one; false where the kernel does not offer it.
inline bool ResetPeakMemory()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.close();
    return bool(clearRefs) && StatusKb("VmHWM:") <= StatusKb("VmRSS:") + 64;
}

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time
    double peakMb = 0;  // the growth over the memory held before, for the export
    bool ok = false;
};

// Takes next into best: the shorter times (the machine's noise only adds) and the larger peak.
inline void KeepBest(Run& best, const Run& next)
{
    best.ok = best.ok && next.ok;
    best.seconds = std::min(best.seconds, next.seconds);
    best.cpuSeconds = std::min(best.cpuSeconds, next.cpuSeconds);
    best.peakMb = std::max(best.peakMb, next.peakMb);
}

// The shortest time of the runs and the largest peak.
inline Run BestOf(int runs, const std::function<Run()>& once)
{
    Run best = once();
    for (int i = 1; i < runs && best.ok; i++)
        KeepBest(best, once());
    return best;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The runs of each round, one per measurement in the order given.
using Rounds = std::vector<std::vector<Run>>;

// The measurements are taken in turn, round after round, and compared within each round: a
// shared virtual machine's speed drifts over seconds, so the best of each alone can pair a
// slow moment of one with a fast moment of the other. The rounds end early when a run fails.
inline Rounds RoundsInTurn(int rounds, const std::vector<std::function<Run()>>& measurements)
{
    Rounds runs;
    for (int i = 0; i < rounds; i++) {
        std::vector<Run> round;
        bool ok = true;
        for (const std::function<Run()>& measure : measurements) {
            round.push_back(measure());
            ok = ok && round.back().ok;
        }
        runs.push_back(round);
        if (!ok)
            break;
    }
    return runs;
}

// The best of measurement m over the rounds; ok only when every one of its runs was.
inline Run BestOfRounds(const Rounds& rounds, size_t m)
{
    Run best = rounds.at(0).at(m);
    for (size_t i = 1; i < rounds.size(); i++)
        KeepBest(best, rounds[i][m]);
    return best;
}

// The median over the rounds of the ratio of measurement a's time to b's within a round.
inline double MedianRatio(const Rounds& rounds, size_t a, size_t b, bool cpu = false)
{
    std::vector<double> ratios;
    for (const std::vector<Run>& round : rounds) {
        ratios.push_back(cpu ? round[a].cpuSeconds / round[b].cpuSeconds
                             : round[a].seconds / round[b].seconds);
    }
    return Median(ratios);
}

// Two measurements taken in turn: the best of each, and the median over the rounds of the
// ratio of the first to the second within a round.
struct RunPair {
    Run first;
    Run second;
    double timeRatio = 0;
    double cpuRatio = 0;
};

// Measurements a and b of the rounds as a pair.
inline RunPair PairOfRounds(const Rounds& rounds, size_t a, size_t b)
{
    RunPair pair;
    pair.first = BestOfRounds(rounds, a);
    pair.second = BestOfRounds(rounds, b);
    pair.timeRatio = MedianRatio(rounds, a, b);
    pair.cpuRatio = MedianRatio(rounds, a, b, true);
    return pair;
}

// Two measurements taken in turn for the given rounds, as a pair.
inline RunPair BestOfInTurn(int rounds, const std::function<Run()>& first,
                            const std::function<Run()>& second)
{
    return PairOfRounds(RoundsInTurn(rounds, {first, second}), 0, 1);
}

// One export of the scene through the exporter's descriptor; ok when it returned 1.
inline Run TimedExport(ClassDesc* exporter, maxhost::Scene& scene, const std::string& path,
                       BOOL suppressPrompts)
{
    Run run;
    SceneExport* exp = static_cast<SceneExport*>(exporter->Create(FALSE));
    bool peakReset = ResetPeakMemory();
    long before = StatusKb("VmRSS:");
    double cpuStart = SelfCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    run.ok = exp->DoExport(path.c_str(), scene.GetExpInterface(), maxhost::Core(),
                           suppressPrompts, 0) == 1;
    run.seconds = Seconds(std::chrono::steady_clock::now() - start);
    run.cpuSeconds = SelfCpuSeconds() - cpuStart;
    // Without a reset the peak of the scene's construction would hide the export's own.
    run.peakMb = peakReset ? (StatusKb("VmHWM:") - before) / 1024.0 : -1.0;
    delete exp;
    return run;
}

// Runs OgreXMLConverter alone, as the adapter does, through the small launcher that takes its
// time and peak from wait4: a child of this process itself would count this process's pages,
// which it shares until its exec, in its peak.
inline Run TimedConverter(const std::string& xml, const std::string& output)
{
    Run run;
    std::string report = output + ".usage";
    std::vector<std::string> args = {BENCH_LAUNCHER, report, "OgreXMLConverter", "-q", "-log",
                                     "/dev/null", xml, output};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return run;
    long peakKb = 0;
    std::ifstream usage(report);
    if (!(usage >> peakKb >> run.cpuSeconds >> run.seconds))
        return run;
    run.peakMb = peakKb / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(output);
    return run;
}

inline const char* Verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// The converter's run, then the export's time (the median ratio of the rounds) and peak
// memory as ratios of the converter's, each against its target.
inline void PrintAgainstConverter(const RunPair& measured, double timeTarget, double memoryTarget)
{
    const Run& exported = measured.first;
    const Run& converted = measured.second;
    printf("OgreXMLConverter on its XML file: %7.3f s (CPU %7.3f s), peak memory        %6.1f MB\n",
           converted.seconds, converted.cpuSeconds, converted.peakMb);
    printf("export / converter time:          %7.3f   (CPU %7.3f)   target <= %g: %s\n"
           "                                  (median of the rounds; of the best times %.3f)\n",
           measured.timeRatio, measured.cpuRatio, timeTarget,
           Verdict(measured.timeRatio <= timeTarget), exported.seconds / converted.seconds);
    if (exported.peakMb < 0) {
        printf("export / converter peak memory:   not measured (no /proc/self/clear_refs)\n");
        return;
    }
    double memoryRatio = exported.peakMb / converted.peakMb;
    printf("export / converter peak memory:   %7.3f                   target <= %g: %s\n",
           memoryRatio, memoryTarget,
           Verdict(memoryRatio <= memoryTarget));
}

}  // namespace bench
