// The traces of the demo and of every play-through, compared byte for byte with the traces
// kept in tests/traces. A change that alters one re-records them (MATERNITY_RECORD_TRACES=1
// build/tests/host/demo_tests --gtest_filter='Golden*') and says so in its commit. Each is played
// from the pack's folder, from the build's archive and from an APK, with the same trace.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../game/front_end_paths.h"
#include "command_line.h"
#include "game_entry.h"
#include "pack_archive.h"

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

// The pack as the build writes it, as one archive, and inside an archive made as an APK is.
enum class PackForm { Folder, Archive, Apk };

const char* formName(PackForm form) {
    switch (form) {
    case PackForm::Folder:
        return "folder";
    case PackForm::Archive:
        return "archive";
    case PackForm::Apk:
        return "apk";
    }
    return "";
}

void PrintTo(PackForm form, std::ostream* os) { *os << formName(form); }

// The APK is made once per test process, in its temporary folder, and removed at its end.
class ApkPack : public testing::Environment {
public:
    static std::string root() {
        static const std::string made = [] {
            const fs::path apk = scratch("app.apk");
            if (auto error = pack_archive::write(MATERNITY_PACK_DIR, apk, "assets/pack")) ADD_FAILURE() << *error;
            return apk.string();
        }();
        return made + "!/assets/pack";
    }
    void TearDown() override { fs::remove(scratch("app.apk")); }
};
[[maybe_unused]] const testing::Environment* const apkPack = testing::AddGlobalTestEnvironment(new ApkPack);

std::string packRoot(PackForm form) {
    switch (form) {
    case PackForm::Folder:
        return MATERNITY_PACK_DIR;
    case PackForm::Archive:
        return MATERNITY_PACK_ARCHIVE;
    case PackForm::Apk:
        return ApkPack::root();
    }
    return "";
}

class GoldenDemo : public testing::TestWithParam<PackForm> {};

TEST_P(GoldenDemo, TraceIsKept) {
    const fs::path out = scratch(std::string("demo-") + formName(GetParam()));
    fs::remove_all(out);
    std::ostringstream summary, err;
    ASSERT_EQ(host::runCommandLine({"demo", "--assets", packRoot(GetParam()), "--out", out.string()}, host::gameEntry(),
                                   summary, err),
              0)
        << err.str();
    expectKept("demo", readFile(out / "trace.jsonl"));
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(Packs, GoldenDemo, testing::Values(PackForm::Folder, PackForm::Archive, PackForm::Apk),
                         [](const testing::TestParamInfo<PackForm>& info) { return formName(info.param); });

struct Playthrough {
    const char* name;
    const char* script;
    // Phases completed before, through --set: the play-throughs that start on the phase
    // selection are played from the launch, the check-up's from the launch already.
    int completedBefore;
    bool fromLaunch;
};

void PrintTo(const Playthrough& p, std::ostream* os) { *os << p.name; }

class GoldenPlaythrough : public testing::TestWithParam<std::tuple<Playthrough, PackForm>> {};

TEST_P(GoldenPlaythrough, TraceIsKept) {
    const auto& [p, form] = GetParam();
    const std::string file = std::string(MATERNITY_GAME_TESTS_DIR) + "/" + p.script;
    const std::string script = p.fromLaunch ? readFile(file) : simtest::path::fromLaunch(file.c_str());
    const fs::path dir = scratch(std::string(p.name) + "-" + formName(form));
    fs::create_directories(dir);
    std::ofstream(dir / "script.sim") << script;
    const fs::path trace = dir / "trace.jsonl";
    std::ostringstream out, err;
    ASSERT_EQ(host::runCommandLine(
                  {"sim", "--assets", packRoot(form), "--set", "Completlevel=" + std::to_string(p.completedBefore),
                   "--trace", trace.string(), (dir / "script.sim").string()},
                  host::gameEntry(), out, err),
              0)
        << err.str();
    expectKept(p.name, readFile(trace));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, GoldenPlaythrough,
    testing::Combine(testing::Values(Playthrough{"checkup", "checkup/checkup_playthrough.sim", 0, true},
                                     Playthrough{"examination", "examination/examination_playthrough.sim", 1, false},
                                     Playthrough{"delivery", "delivery/delivery_playthrough.sim", 2, false},
                                     Playthrough{"care", "care/care_playthrough.sim", 3, false}),
                     testing::Values(PackForm::Folder, PackForm::Archive, PackForm::Apk)),
    [](const testing::TestParamInfo<std::tuple<Playthrough, PackForm>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + formName(std::get<1>(info.param));
    });

}  // namespace
