#pragma once

// Runs the game in-process through the simulator and hands back its trace, for scenario tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/app/native_entry.h"
#include "sim/options.h"
#include "sim/script.h"
#include "sim/simulator.h"
#include "temp_dir.h"

namespace simtest {

using Event = nlohmann::json;
using Trace = std::vector<Event>;

// True when every field of `fields` is in the event with the same value.
inline bool matches(const Event& event, const Event& fields) {
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (!event.contains(it.key()) || event[it.key()] != it.value()) return false;
    return true;
}

struct SimRun {
    int status = 0;
    std::string err;
    Trace trace;

    // The events of one kind whose fields include `fields`.
    Trace events(std::string_view ev, const Event& fields = Event::object()) const {
        Trace out;
        for (const Event& e : trace)
            if (e["ev"] == ev && matches(e, fields)) out.push_back(e);
        return out;
    }
    std::vector<double> times(std::string_view ev, const Event& fields = Event::object()) const {
        std::vector<double> out;
        for (const Event& e : events(ev, fields)) out.push_back(e["t"].get<double>());
        return out;
    }
    std::size_t count(std::string_view ev, const Event& fields = Event::object()) const {
        return events(ev, fields).size();
    }
    // The names of the scenes in the order they ran.
    std::vector<std::string> scenes() const {
        std::vector<std::string> out;
        for (const Event& e : events("scene")) out.push_back(e["name"].get<std::string>());
        return out;
    }
    // What happened after the a-th dump, up to the b-th (to the end when b is negative).
    SimRun betweenDumps(int a, int b = -1) const {
        SimRun r{status, err, {}};
        int seen = 0;
        for (const Event& e : trace) {
            if (e["ev"] == "dump") {
                if (seen == b) break;
                ++seen;
                continue;
            }
            if (seen > a) r.trace.push_back(e);
        }
        return r;
    }
    // What happened from time t0 to t1, both included (trace times carry three decimals).
    SimRun during(double t0, double t1) const {
        SimRun r{status, err, {}};
        for (const Event& e : trace) {
            const double t = e["t"].get<double>();
            if (t > t0 - 1e-3 && t < t1 + 1e-3) r.trace.push_back(e);
        }
        return r;
    }
    // A scene's build: built by input it comes a frame before its scene event, built by a
    // scheduled step in the same frame.
    SimRun buildOf(double sceneTime) const { return during(sceneTime - 1.0 / 60, sceneTime); }
    // What happened in the frame at time t.
    SimRun at(double t) const {
        SimRun r{status, err, {}};
        for (const Event& e : trace)
            if (std::abs(e["t"].get<double>() - t) < 1e-6) r.trace.push_back(e);
        return r;
    }
    // What the Java side was asked, method by method.
    std::vector<std::string> javaMethods() const {
        std::vector<std::string> out;
        for (const Event& e : events("java")) out.push_back(e["method"].get<std::string>());
        return out;
    }
    // The sound effects played, by file.
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const Event& e : events("effect", {{"op", "play"}})) out.push_back(e["file"].get<std::string>());
        return out;
    }
    // The scene tree of the n-th dump (negative counts from the last).
    Event dump(int n = -1) const {
        const Trace dumps = events("dump");
        if (dumps.empty()) return Event();
        const int i = n < 0 ? int(dumps.size()) + n : n;
        if (i < 0 || i >= int(dumps.size())) return Event();
        return dumps[std::size_t(i)]["root"];
    }
};

// The game as `maternity sim` starts it.
inline host::GameEntry gameEntry() {
    host::GameEntry entry;
    entry.nativeInit = game::nativeInit;
    return entry;
}

// Runs a script with `maternity sim` arguments (the asset pack unless --assets says otherwise).
inline SimRun run(const std::string& script, const std::vector<std::string>& args = {},
                  const host::GameEntry& entry = gameEntry()) {
    SimRun r;
    host::SimOptions options;
    options.assets = MATERNITY_PACK_DIR;
    std::ostringstream help, parseErr;
    if (const auto stop = host::parseSimArguments(args, options, help, parseErr)) {
        r.status = *stop;
        r.err = parseErr.str();
        return r;
    }
    std::istringstream in(script);
    host::ParsedScript commands = host::parseScript(in);
    if (commands.error) {
        r.status = 2;
        r.err = "line " + std::to_string(commands.error->line) + ": " + commands.error->message;
        return r;
    }
    std::ostringstream trace;
    std::ostringstream err;
    r.status = host::runSimulation(options, commands.commands, entry, trace, err);
    r.err = err.str();
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) r.trace.push_back(nlohmann::json::parse(line));
    return r;
}

// A settings file of the running test's own, absent until a run writes it, in the process's
// temporary directory.
inline std::string freshSettingsFile(std::string_view suffix = "") {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + std::string(suffix);
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string path = (processTempDir() / (name + "_settings.json")).string();
    std::remove(path.c_str());
    return path;
}

// Every node of a dumped tree, parents before children.
inline void forEachNode(const Event& node, const std::function<void(const Event&)>& visit) {
    if (!node.is_object()) return;
    visit(node);
    if (node.contains("children"))
        for (const Event& child : node["children"]) forEachNode(child, visit);
}

inline Trace nodesWhere(const Event& root, const std::function<bool(const Event&)>& keep) {
    Trace out;
    forEachNode(root, [&](const Event& n) {
        if (keep(n)) out.push_back(n);
    });
    return out;
}

inline Trace nodesShowing(const Event& root, std::string_view picture) {
    return nodesWhere(root, [&](const Event& n) { return n["picture"] == picture; });
}

inline Trace nodesOfClass(const Event& root, std::string_view className) {
    return nodesWhere(root, [&](const Event& n) { return n["class"] == className; });
}

// The n-th node showing the picture (creation order), or null.
inline Event picture(const Event& root, const std::string& file, std::size_t n = 0) {
    const Trace nodes = nodesShowing(root, file);
    return n < nodes.size() ? nodes[n] : Event();
}
inline int opacity(const Event& node) { return node["opacity"].get<int>(); }
inline std::pair<double, double> at(const Event& node) { return {node["x"].get<double>(), node["y"].get<double>()}; }
// The progress bar's percentage, -1 without one.
inline double percent(const Event& root) {
    const Trace bars = nodesWhere(root, [](const Event& n) { return n.contains("percent"); });
    return bars.empty() ? -1 : bars.front()["percent"].get<double>();
}
// The settings bar's menu that holds the button showing the picture.
inline Event menuHolding(const Event& root, const std::string& file) {
    const Trace menus =
        nodesWhere(root, [&](const Event& n) { return n["type"] == "Menu" && !nodesShowing(n, file).empty(); });
    return menus.empty() ? Event() : menus.front();
}

// Runs a script with the first phases completed before, so that the next phase's card is open.
inline SimRun runWithCompleted(const std::string& script, int completedBefore) {
    return run(script, {"--set", "Completlevel=" + std::to_string(completedBefore)});
}

}  // namespace simtest
