#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

// A figure of the table: a benchmark that sets the counter "value" in `unit`; the table
// shows its median over the repetitions against the goal, and beside it the median of the
// counter "reference" where the benchmark measures a reference too.
struct Goal {
    enum class Kind { AtMost, AtLeast } kind;
    double bound;
    static Goal atMost(double b) { return {Kind::AtMost, b}; }
    static Goal atLeast(double b) { return {Kind::AtLeast, b}; }
};

// Processor time of the calling thread, in seconds: what the figures measure, so that other
// work on a shared machine does not inflate them.
double cpuSeconds();

benchmark::internal::Benchmark* figure(const std::string& name, const std::string& unit, Goal goal,
                                       std::function<void(benchmark::State&)> run);

// Runs every figure's benchmark and prints the table; the exit status says whether every
// goal was met.
int runFigures(int argc, char** argv);

}  // namespace bench
