/*
 * Keeps a table of figures with goals, runs their benchmarks and prints the medians against the
 * goals. figure() adds a row and registers a benchmark under the same name; runFigures() then has
 * the library report into a MedianCollector and looks each row up there by that name. The name is
 * thus the key between rows and results, and a figure has to be registered before runFigures() is
 * called to be run.
 */
#include "figures.h"

#include <time.h>

#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {

struct Row {
    std::string name;
    std::string unit;
    Goal goal;
};

// A local static is built on the first call, so figure() can run from another file's static
// initialiser whatever the order of initialisation.
std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

// Keeps the medians of "value"; the table replaces the library's own report.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The bare registered name: the full run name can carry suffixes for iterations and
            // repetitions, which would match no row.
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                errors[name] = run.error_message;
                continue;
            }
            // With several repetitions the first plain run is stored, then the aggregate named
            // "median" overwrites it; mean and stddev are passed over. With one repetition there
            // is no aggregate, so the plain run stands as the median.
            const bool median =
                run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : !medians.count(name);
            if (!median) continue;
            const auto value = run.counters.find("value");
            if (value != run.counters.end()) medians[name] = value->second.value;
            const auto reference = run.counters.find("reference");
            if (reference != run.counters.end()) references[name] = reference->second.value;
        }
    }
    std::map<std::string, double> medians;
    std::map<std::string, double> references;
    std::map<std::string, std::string> errors;
};

std::string goalText(const Row& row) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %g %s", row.goal.kind == Goal::Kind::AtMost ? "<=" : ">=", row.goal.bound,
                  row.unit.c_str());
    return text;
}

// Four significant digits, but whole numbers from 10,000 up rather than an exponent.
void figureText(char* text, std::size_t size, double v, const std::string& unit) {
    std::snprintf(text, size, v >= 1e4 ? "%.0f %s" : "%.4g %s", v, unit.c_str());
}

}  // namespace

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

benchmark::internal::Benchmark* figure(const std::string& name, const std::string& unit, Goal goal,
                                       std::function<void(benchmark::State&)> run) {
    rows().push_back({name, unit, goal});
    return benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& state) { run(state); });
}

int runFigures(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::size_t width = 6;
    for (const Row& row : rows()) width = std::max(width, row.name.size());
    int missed = 0;
    std::printf("medians; times are processor time (the thread's, or a program's user and system)\n");
    std::printf("%-*s  %-16s  %-16s  %-22s  %s\n", int(width), "figure", "goal", "reference", "measured (median)", "");
    for (const Row& row : rows()) {
        const auto found = collector.medians.find(row.name);
        if (found == collector.medians.end()) {
            // An error without a median counts as missed; a row with neither leaves the exit
            // status alone.
            const auto error = collector.errors.find(row.name);
            if (error == collector.errors.end()) continue;  // filtered out
            std::printf("%-*s  %-16s  %-16s  %-22s  %s\n", int(width), row.name.c_str(), goalText(row).c_str(), "",
                        error->second.c_str(), "MISSED");
            ++missed;
            continue;
        }
        const double v = found->second;
        // Compares the unrounded value, and the bound itself meets the goal: for at most 150, 150
        // is met, while 150.04 is missed although it prints as 150.
        const bool met = row.goal.kind == Goal::Kind::AtMost ? v <= row.goal.bound : v >= row.goal.bound;
        missed += met ? 0 : 1;
        char measured[64], reference[64] = "";
        figureText(measured, sizeof measured, v, row.unit);
        const auto ref = collector.references.find(row.name);
        if (ref != collector.references.end()) figureText(reference, sizeof reference, ref->second, row.unit);
        std::printf("%-*s  %-16s  %-16s  %-22s  %s\n", int(width), row.name.c_str(), goalText(row).c_str(), reference,
                    measured, met ? "met" : "MISSED");
    }
    return missed == 0 ? 0 : 1;
}

}  // namespace bench
