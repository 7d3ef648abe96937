// The program as a player starts it: the play-through and the demo against real time,
// process start included; the demo's peak memory; the start-up to the first title frame.
// Times are the processes' own processor time (user and system), which the other work on a
// shared machine does not inflate; but for `--version` against a static hello world, the
// wall time from start to exit as the parent sees it, the two started alternately. Where MATERNITY_BENCH_REFERENCE
// names another build of the program (an earlier commit's), each repetition runs it too, just before this build's, and
// the table shows its figure beside this one's.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo_moments.h"
#include "figures.h"
#include "sim/script.h"

// POSIX leaves the declaration of environ to the program; the child is started with this
// environment unchanged.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    double seconds = 0;  // the process's own processor time: other builds on the machine do not count
    double peakMiB = 0;
    double wallSeconds = 0;  // from start to exit, as the parent sees it
    bool ok = false;
};

// Runs a program with its output thrown away.
Outcome runProgram(std::string program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Outcome o;
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const auto cpu = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
        o.seconds = cpu(usage.ru_utime) + cpu(usage.ru_stime);
        o.peakMiB = double(usage.ru_maxrss) / 1024.0;
        o.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        o.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&files);
    return o;
}

fs::path scratch(const std::string& name) { return fs::temp_directory_path() / ("maternity-bench-" + name); }

// Game time of a script, counted in frames as the simulator runs them.
double playedSeconds(const std::string& script) {
    std::istringstream in(script);
    long frames = 0;
    for (const host::Command& c : host::parseScript(in).commands) {
        using Kind = host::Command::Kind;
        if (c.kind == Kind::Wait) frames += std::lround(c.seconds * 60);
        if (c.kind == Kind::Frames) frames += c.frames;
        if (c.kind == Kind::Tap) frames += 1;
        // The extra frame is added whatever the length: a drag of 0.5 s counts 1 + 30 = 31 frames.
        if (c.kind == Kind::Drag) frames += 1 + std::lround(c.seconds * 60);
    }
    return double(frames) / 60;
}

const char* referenceProgram() {
    const char* program = std::getenv("MATERNITY_BENCH_REFERENCE");
    return program && *program ? program : nullptr;
}

// Runs the reference (if any) and this build with the same arguments in each repetition and
// sets the counters "reference" and "value" to what `figure` makes of their outcomes.
template <class Figure>
void each(benchmark::State& state, const std::vector<std::string>& args, Figure figure) {
    for (auto _ : state) {
        if (const char* reference = referenceProgram()) {
            const Outcome o = runProgram(reference, args);
            if (!o.ok) {
                state.SkipWithError("the reference program failed");
                return;
            }
            state.counters["reference"] = figure(o);
        }
        const Outcome o = runProgram(MATERNITY_PROGRAM, args);
        if (!o.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.counters["value"] = figure(o);
    }
}

void playThrough(benchmark::State& state) {
    const std::string script = bench::playThroughScript();
    const fs::path file = scratch("playthrough.sim");
    std::ofstream(file) << script;
    const double played = playedSeconds(script);
    each(state, {"sim", "--trace", scratch("playthrough.jsonl").string(), file.string()},
         [&](const Outcome& o) { return played / o.seconds; });
    fs::remove(file);
    fs::remove(scratch("playthrough.jsonl"));
}

void demo(benchmark::State& state, bool memory) {
    const double played = playedSeconds(bench::playThroughScript());
    const fs::path out = scratch("demo");
    each(state, {"demo", "--out", out.string()},
         [&](const Outcome& o) { return memory ? o.peakMiB * 1.048576 : played / o.seconds; });
    fs::remove_all(out);
}

void startUp(benchmark::State& state) {
    const fs::path file = scratch("startup.sim");
    std::ofstream(file) << "wait 2\nframes 1\n";  // the splash hands over at 2.0 s
    each(state, {"sim", "--trace", "/dev/null", file.string()}, [](const Outcome& o) { return o.seconds * 1e3; });
    fs::remove(file);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median start-to-exit time of `--version` over that of a static hello world, each started
// 15 times, in turn (the reference too, where there is one), so that all meet the same moments
// of a busy machine.
void versionAgainstStaticHello(benchmark::State& state) {
    const char* reference = referenceProgram();
    for (auto _ : state) {
        std::vector<double> hello, program, referenceTimes;
        for (int i = 0; i < 15; ++i) {
            const Outcome h = runProgram(MATERNITY_STATIC_HELLO, {});
            const Outcome r = reference ? runProgram(reference, {"--version"}) : h;
            const Outcome p = runProgram(MATERNITY_PROGRAM, {"--version"});
            if (!h.ok || !r.ok || !p.ok) {
                state.SkipWithError("a program failed");
                return;
            }
            hello.push_back(h.wallSeconds);
            referenceTimes.push_back(r.wallSeconds);
            program.push_back(p.wallSeconds);
        }
        if (reference) state.counters["reference"] = median(referenceTimes) / median(hello);
        state.counters["value"] = median(program) / median(hello);
    }
}

const bool registered = [] {
    using bench::Goal;
    bench::figure("play-through of all four phases, against real time", "x", Goal::atLeast(20000), playThrough)
        ->Iterations(1)
        ->Repetitions(9);
    bench::figure("demo with its screenshots, against real time", "x", Goal::atLeast(100),
                  [](benchmark::State& s) { demo(s, false); })
        ->Iterations(1)
        ->Repetitions(3);
    bench::figure("demo peak RSS", "MB", Goal::atMost(48), [](benchmark::State& s) { demo(s, true); })
        ->Iterations(1)
        ->Repetitions(1);
    bench::figure("start-up to the first title frame", "ms", Goal::atMost(150), startUp)->Iterations(1)->Repetitions(9);
    bench::figure("start to exit of --version, against a static hello world", "x", Goal::atMost(3),
                  versionAgainstStaticHello)
        ->Iterations(1)
        ->Repetitions(5);
    return true;
}();

}  // namespace
