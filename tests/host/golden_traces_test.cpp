// The traces of the demo and of every play-through, compared byte for byte with the traces
// kept in tests/traces. A change that alters one re-records them (MATERNITY_RECORD_TRACES=1
// build/tests/host/demo_tests --gtest_filter='GoldenTrace*') and says so in its commit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../game/front_end_paths.h"
#include "command_line.h"
#include "game_entry.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path scratch(const std::string& name) {
    return fs::path(testing::TempDir()) / ("golden-" + name + "-" + std::to_string(getpid()));
}

// Compares a fresh trace with the one kept, or keeps the fresh one when recording.
void expectKept(const std::string& name, const std::string& fresh) {
    const fs::path kept = fs::path(MATERNITY_TRACES_DIR) / (name + ".jsonl");
    if (std::getenv("MATERNITY_RECORD_TRACES")) {
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << fresh;
        return;
    }
    ASSERT_TRUE(fs::exists(kept)) << kept << " missing";
    const std::string expected = readFile(kept);
    if (fresh == expected) return;
    // Name the first line that differs rather than printing two whole traces.
    std::istringstream a(fresh), b(expected);
    std::string la, lb;
    int line = 1;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
    ADD_FAILURE() << name << ": trace differs from " << kept << " at line " << line << "\n  now:  " << la
                  << "\n  kept: " << lb;
}

TEST(GoldenTrace, Demo) {
    const fs::path out = scratch("demo");
    fs::remove_all(out);
    std::ostringstream summary, err;
    ASSERT_EQ(host::runCommandLine({"demo", "--assets", MATERNITY_PACK_DIR, "--out", out.string()}, host::gameEntry(),
                                   summary, err),
              0)
        << err.str();
    expectKept("demo", readFile(out / "trace.jsonl"));
    fs::remove_all(out);
}

struct Playthrough {
    const char* name;
    const char* script;
    // Phases completed before, through --set: the play-throughs that start on the phase
    // selection are played from the launch, the check-up's from the launch already.
    int completedBefore;
    bool fromLaunch;
};

void PrintTo(const Playthrough& p, std::ostream* os) { *os << p.name; }

class GoldenPlaythrough : public testing::TestWithParam<Playthrough> {};

TEST_P(GoldenPlaythrough, TraceIsKept) {
    const Playthrough& p = GetParam();
    const std::string file = std::string(MATERNITY_GAME_TESTS_DIR) + "/" + p.script;
    const std::string script = p.fromLaunch ? readFile(file) : simtest::path::fromLaunch(file.c_str());
    const fs::path dir = scratch(p.name);
    fs::create_directories(dir);
    std::ofstream(dir / "script.sim") << script;
    const fs::path trace = dir / "trace.jsonl";
    std::ostringstream out, err;
    ASSERT_EQ(host::runCommandLine(
                  {"sim", "--assets", MATERNITY_PACK_DIR, "--set", "Completlevel=" + std::to_string(p.completedBefore),
                   "--trace", trace.string(), (dir / "script.sim").string()},
                  host::gameEntry(), out, err),
              0)
        << err.str();
    expectKept(p.name, readFile(trace));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Phases, GoldenPlaythrough,
                         testing::Values(Playthrough{"checkup", "checkup/checkup_playthrough.sim", 0, true},
                                         Playthrough{"examination", "examination/examination_playthrough.sim", 1,
                                                     false},
                                         Playthrough{"delivery", "delivery/delivery_playthrough.sim", 2, false},
                                         Playthrough{"care", "care/care_playthrough.sim", 3, false}),
                         [](const testing::TestParamInfo<Playthrough>& info) { return std::string(info.param.name); });

}  // namespace
