#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "sim/simulator.h"
#include "temp_dir.h"

namespace {

// A small scene that shows what the simulator feeds in: touches as design points, the back
// key, schedules, a random draw, audio, settings and the Java side.
class ProbeLayer : public engine::Layer {
public:
    const char* className() const override { return "ProbeLayer"; }

    // Starting the music here makes it the first line of an ordinary trace, and registering the
    // native here makes it available to the script. draw is due once, at 0.5 s, so a shorter
    // script never reaches it.
    ProbeLayer() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        engine::Director& d = engine::Director::instance();
        d.audio().playBackgroundMusic("tune.mp3", true);
        d.java().registerNative("ScaleMyView", [](const std::optional<std::string>& arg) {
            engine::Director::instance().log("probe", "native " + arg.value_or("-"));
        });
        scheduleOnce<&ProbeLayer::draw>(0.5);
    }
    void draw() {
        engine::Director& d = engine::Director::instance();
        // The number comes from the director's generator, which makes the seed visible in the
        // trace. Its separate tag keeps it out of probeLog.
        d.log("probe-draw", std::to_string(d.random().next32()));
        d.audio().playEffect("ding.mp3");
        // Each run that reaches 0.5 s adds 1 to the stored count, and the flush lets a later run
        // on the same file read it.
        d.settings().setInt("count", d.settings().getInt("count") + 1);
        d.settings().flush();
    }
    void touchesBegan(const engine::TouchSet& t) override { note("began", t); }
    void touchesMoved(const engine::TouchSet& t) override { note("moved", t); }
    void touchesEnded(const engine::TouchSet& t) override { note("ended", t); }
    // The call to Java gives the back key a line in the trace, also when --missing-java makes the
    // method absent.
    void keyBackClicked() override { engine::Director::instance().java().callStaticVoid("Probe", "back", "()V"); }

private:
    // Only the first touch of a set is logged. A float near 3e38 prints 39 digits before the
    // point, so two of them would not fit in 64 characters; snprintf cuts the text instead of
    // overrunning.
    void note(const char* what, const engine::TouchSet& t) {
        const engine::Vec2 p = convertTouchToNodeSpace(*t.front());
        char text[64];
        std::snprintf(text, sizeof text, "%s %.1f %.1f", what, p.x, p.y);
        engine::Director::instance().log("probe", text);
    }
};

class ProbeApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = std::make_unique<engine::Scene>();
        scene->addChild(std::make_unique<ProbeLayer>());
        engine::Director::instance().runWithScene(std::move(scene));
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }
    void applicationDidRestoreGLContext() override {}
};

// Keeps the application alive after nativeInit returns, until a later run replaces it. It stands
// outside the function because the callback captures nothing.
std::unique_ptr<ProbeApp> app;

host::GameEntry probeEntry() {
    host::GameEntry entry;
    entry.nativeInit = [](int w, int h) {
        engine::Director& d = engine::Director::instance();
        // A second init while the view exists keeps the running application. Otherwise the view is
        // set first, because the application starts its scene when it launches.
        if (d.hasOpenGLView()) return;
        d.setOpenGLView({float(w), float(h)});
        app = std::make_unique<ProbeApp>();
        app->run();
    };
    return entry;
}

struct SimResult {
    int status;
    std::string trace;
    std::string err;
    // Parses the whole trace again at each call, one JSON value per line; a malformed line throws
    // and so fails the test.
    std::vector<nlohmann::json> events() const {
        std::vector<nlohmann::json> out;
        std::istringstream in(trace);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

// Files of the running test's own, in the process's temporary directory.
std::string tempFile(const std::string& suffix) {
    return (processTempDir() / (testing::UnitTest::GetInstance()->current_test_info()->name() + suffix)).string();
}

// Runs `maternity sim --assets PACK ARGS SCRIPT`, the trace on standard output; an --assets
// of ARGS wins, as the last of an option does.
SimResult runScript(const std::string& script, std::vector<std::string> args = {}) {
    const std::string scriptPath = tempFile("_script.txt");
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before the run reads it.
    std::ofstream(scriptPath) << script;
    args.insert(args.begin(), {"sim", "--assets", MATERNITY_PACK_DIR});
    args.push_back(scriptPath);
    std::ostringstream out, err;
    const int status = host::runCommandLine(args, probeEntry(), out, err);
    std::remove(scriptPath.c_str());
    return {status, out.str(), err.str()};
}

// Gives each line tagged probe as time and text, such as "0.017 ended 100.0 200.0". Times are
// rounded to three decimals, so tests can compare them as plain text.
std::vector<std::string> probeLog(const SimResult& r) {
    std::vector<std::string> out;
    for (const auto& e : r.events())
        if (e["ev"] == "log" && e["tag"] == "probe") {
            char t[16];
            std::snprintf(t, sizeof t, "%.3f", e["t"].get<double>());
            out.push_back(t + (" " + e["text"].get<std::string>()));
        }
    return out;
}

TEST(Simulator, TouchesArriveAsDesignPointsOnTheirFrames) {
    const SimResult r =
        runScript("tap 100 200\nwait 0.5\ndrag 10 20 70 80 0.05\nwait 0.1\n", {"--surface", "1536x2048"});
    ASSERT_EQ(r.status, 0) << r.err;
    // At 60 frames a second the tap begins on frame 0 and ends on frame 1. The wait of 0.5 s is 30
    // frames, so the drag starts at 31 / 60 = 0.517. Its 0.05 s make 3 moves, each a third of the
    // way: x goes 10, 30, 50, 70. The finger lifts one frame after the last move.
    EXPECT_EQ(probeLog(r),
              (std::vector<std::string>{"0.000 began 100.0 200.0", "0.017 ended 100.0 200.0", "0.517 began 10.0 20.0",
                                        "0.533 moved 30.0 40.0", "0.550 moved 50.0 60.0", "0.567 moved 70.0 80.0",
                                        "0.583 ended 70.0 80.0"}));
}

TEST(Simulator, TraceHasTheDocumentedEventShapes) {
    const SimResult r =
        runScript("wait 1\nback\njava ScaleMyView 90\nbackground\nforeground\ndump\n", {"--missing-java", "back"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto events = r.events();
    // Returns the first event of a kind. If there is none the result is null, so
    // find("scene")["name"] is null too and the comparison fails.
    auto find = [&](const std::string& ev) {
        for (const auto& e : events)
            if (e["ev"] == ev) return e;
        return nlohmann::json();
    };
    // Compared as text, since parsing would lose the order of the keys and the zeros of 0.000.
    EXPECT_EQ(r.trace.substr(0, r.trace.find('\n')),
              R"({"t":0.000,"ev":"music","op":"play","file":"tune.mp3","loop":true})");
    EXPECT_EQ(find("scene")["name"], "ProbeLayer");
    EXPECT_EQ(find("java")["skipped"], true);
    EXPECT_EQ(find("setting")["key"], "count");
    EXPECT_EQ(find("setting")["type"], "int");
    EXPECT_EQ(find("director")["op"], "stop_animation");
    const auto dump = find("dump");
    EXPECT_EQ(dump["scene"], "ProbeLayer");
    EXPECT_EQ(dump["root"]["type"], "Scene");
    EXPECT_EQ(dump["root"]["children"][0]["class"], "ProbeLayer");
    // Every line carries its time with three decimals; input carries the last frame's time.
    EXPECT_NE(r.trace.find(R"({"t":1.000,"ev":"java")"), std::string::npos) << r.trace;
}

TEST(Simulator, TheSameSeedGivesTheSameTraceByteForByte) {
    // The script has to pass 0.5 s, when the probe logs its random number; before that the probe
    // traces nothing that depends on the seed.
    const std::string script = "wait 0.6\ntap 5 5\nwait 0.1\n";
    const SimResult a = runScript(script, {"--seed", "7"});
    // Both spellings of the option, with a space and with an equals sign, must mean the same.
    const SimResult b = runScript(script, {"--seed=7"});
    const SimResult c = runScript(script, {"--seed", "8"});
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_NE(a.trace, c.trace);
}

TEST(Simulator, BadLinesStopTheRunWithTheirLineNumber) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2"},
        {"# comment\ntap 1\n", "line 2"},
        {"frames 1.5\n", "line 1"},
        {"wait 1\njava NoSuchNative\n", "line 2"},
        // Numbers that stand for no time or no point, or more than the command can hold.
        {"wait nan\n", "line 1: 'wait' expects 1 number\n"},
        {"wait 1\nwait inf\n", "line 2: 'wait' expects 1 number\n"},
        {"wait 1e300\n", "line 1: 'wait' expects 1 number\n"},
        {"frames 1e300\n", "line 1: 'frames' expects 1 number\n"},
        {"tap nan 5\n", "line 1: 'tap' expects 2 numbers\n"},
        {"tap 1e39 5\n", "line 1: 'tap' expects 2 numbers\n"},
        {"drag 1 1 2 2 -inf\n", "line 1: 'drag' expects 5 numbers\n"},
        // Beyond a day of game time.
        {"wait 86401\n", "line 1"},
        {"frames 5184001\n", "line 1"},
        {"wait 1\ndrag 1 1 2 2 1e9\n", "line 2"},
    };
    for (const auto& c : cases) {
        const SimResult r = runScript(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// Each day-long bound is accepted, not only its overstep refused, and the run goes to its end.
// A day of frames takes seconds, so this runs in the release build only.
TEST(Simulator, ADayOfGameTimeRunsToItsEnd) {
#ifndef MATERNITY_DAY_LONG_TESTS
    GTEST_SKIP() << "a day of game time runs in the release build only";
#endif
    const struct {
        const char* script;
        long long frames;
    } cases[] = {
        {"wait 86400\n", 5184000},
        {"frames 5184000\n", 5184000},
        {"drag 1 1 2 2 86400\n", 5184001},  // the press's frame, then one a move
    };
    // An empty scene: the day's frames are the engine's own, not a probe's trace lines.
    host::GameEntry quiet;
    quiet.nativeInit = [](int w, int h) {
        engine::Director& d = engine::Director::instance();
        d.setOpenGLView({float(w), float(h)});
        d.runWithScene(std::make_unique<engine::Scene>());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::istringstream text(c.script);
        const host::ParsedScript script = host::parseScript(text);
        ASSERT_FALSE(script.error);
        host::SimOptions options;
        options.assets = MATERNITY_PACK_DIR;
        std::ostringstream trace, err;
        long long frames = 0;
        EXPECT_EQ(host::runSimulation(options, script.commands, quiet, trace, err, &frames), 0) << err.str();
        EXPECT_EQ(frames, c.frames);
    }
}

// A word of a mebibyte is quoted short in the message that stops the run.
TEST(Simulator, ALongBadWordIsQuotedShort) {
    const std::string word(1 << 20, 'x');
    for (const std::string& script : {word + "\n", "tap 1 2 " + word + "\n", "java " + word + "\n"}) {
        const SimResult r = runScript(script);
        EXPECT_EQ(r.status, 2);
        EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find("(the first 200 of 1048576 characters)"), std::string::npos) << r.err.substr(0, 400);
    }
}

// The store is opened with the trace already connected: a corrupt file moved aside says so.
TEST(Simulator, ACorruptSettingsFileIsReportedInTheTrace) {
    const std::string settings = tempFile("_settings.json");
    std::ofstream(settings) << "{ not json";
    const SimResult r = runScript("wait 0.1\n", {"--settings", settings});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto events = r.events();
    ASSERT_FALSE(events.empty());
    // The store opens before the application launches, so this line comes ahead of the music line
    // that is otherwise first.
    EXPECT_EQ(events.front()["ev"], "log");
    EXPECT_EQ(events.front()["tag"], "Settings");
    EXPECT_NE(events.front()["text"].get<std::string>().find("moved to " + settings + ".corrupt"), std::string::npos)
        << events.front();
}

// A point far off the screen that a float still holds is no malformed line: it reaches the
// touch entry, which keeps what no finger makes from the scene.
TEST(Simulator, AbsurdPointsNeverReachTheScene) {
    const SimResult r = runScript("tap 1e30 -1e30\ndrag 3e38 0 0 -3e38 0.1\nwait 0.2\ntap 5 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& line : probeLog(r)) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    ASSERT_GE(probeLog(r).size(), 2u);
    // Refused points still take their time: the first tap ends on frame 1, the drag's 6 moves and
    // its lift lead to frame 8, the wait adds 12, and the last tap ends on frame 21, which is
    // 0.350 s.
    EXPECT_EQ(probeLog(r).back(), "0.350 ended 5.0 5.0");
}

// A script that cannot be read is a failure with its name, never a silent empty run.
TEST(Simulator, AScriptThatIsNotARegularFileFailsWithItsName) {
    const std::string folder = tempFile("_folder");
    std::filesystem::create_directories(folder);
    // /dev/zero opens without error and never ends, so testing only whether the file opens would
    // not be enough.
    for (const std::string& path : {folder, std::string("/dev/zero"), tempFile("_absent")}) {
        std::ostringstream out, err;
        EXPECT_EQ(host::runCommandLine({"sim", path}, probeEntry(), out, err), 1) << path;
        EXPECT_NE(err.str().find(path), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
    std::filesystem::remove_all(folder);
}

// A folder without the pack's index is not a pack: an error at start naming it, never an
// empty run with status 0.
TEST(Simulator, AssetsThatAreNotAPackStopTheStart) {
    const std::string folder = tempFile("_not_a_pack");
    std::filesystem::create_directories(folder);
    // An empty folder and a path that does not exist must fail alike, both before the first trace
    // line is written.
    for (const std::string& assets : {folder, tempFile("_absent_pack")}) {
        const SimResult r = runScript("wait 1\n", {"--assets", assets});
        EXPECT_EQ(r.status, 1) << assets;
        EXPECT_NE(r.err.find(assets), std::string::npos) << r.err;
        EXPECT_TRUE(r.trace.empty()) << r.trace;
    }
    std::filesystem::remove_all(folder);
}

TEST(Simulator, SetWritesTypedSettingsBeforeTheLaunch) {
    const std::string settings = tempFile("_settings.json");
    // A file left by an earlier run would bring its own settings, so the test starts without one.
    std::remove(settings.c_str());
    ASSERT_EQ(runScript("wait 1\n", {"--settings", settings, "--set", "count=41"}).status, 0);
    const SimResult r = runScript("wait 1\n", {"--settings", settings});
    bool sawCount = false;
    // The first run starts from 41 and draw makes it 42; the second reads 42 from the file and
    // writes 43. Each event for count overwrites sawCount, so the last one decides.
    for (const auto& e : r.events())
        if (e["ev"] == "setting" && e["key"] == "count") sawCount = e["value"] == 43;
    EXPECT_TRUE(sawCount) << r.trace;
}

}  // namespace
