/*
 * Plays the scripted segments as one simulation and then judges the run from its trace. demoMain()
 * joins the scripts into one command list, runs it with the trace going to a file, and reads that
 * file back for the level reached and the voice folders used. The summary and the exit status both
 * follow from comparing that level with each segment's `completes`.
 */
#include "demo/demo.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/values.h"
#include "demo/contact_sheet.h"
#include "demo/demo_segments.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// What the trace says about the run.
struct Outcome {
    // The last value written, not the highest: a later, lower write replaces it.
    int completlevel = 0;
    std::vector<int> levelsWritten;
    std::set<std::string> voiceFolders;  // of the versions played in place of the sounds named
};

// "voices/ja" and the like, or English when every sound played as named.
std::string voiceSet(const Outcome& o) {
    // The folders come from a set, so each is named once and in sorted order, as in "voices/de,
    // voices/ja".
    if (o.voiceFolders.empty()) return "English (the files as named)";
    std::string out;
    for (const std::string& folder : o.voiceFolders) out += (out.empty() ? "" : ", ") + folder;
    return out;
}

Outcome readTrace(const fs::path& trace) {
    Outcome o;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that is not valid JSON comes back discarded and is skipped.
        const auto e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded()) continue;
        if (e.value("ev", "") == "setting" && e.value("key", "") == "Completlevel") {
            o.completlevel = e.value("value", 0);
            o.levelsWritten.push_back(o.completlevel);
        }
        // An effect event has "played" when another version stood in for the sound named. Its
        // folder identifies the voice set: "voices/ja/a.ogg" gives "voices/ja".
        if (e.value("ev", "") == "effect" && e.contains("played"))
            o.voiceFolders.insert(fs::path(e.value("played", "")).parent_path().string());
    }
    return o;
}

}  // namespace

void addDemoOptions(CLI::App& app, DemoOptions& o) {
    app.description("plays all four phases headless, saving screenshots, a contact sheet and a summary");
    // capture_default_str() copies the present value into the help, so `o` must hold its defaults
    // before this call.
    cli::lastWins(app.add_option("--out", o.out, "output folder")->type_name("DIR")->capture_default_str());
    cli::lastWins(app.add_option("--assets", o.assets, "asset pack folder")->type_name("DIR")->capture_default_str());
    cli::lastWins(app.add_option("--lang", o.lang, "device language")->type_name("CODE")->capture_default_str());
    cli::addWholeNumber(app, "--seed", o.seed, "seed of the random source");
}

int demoMain(const DemoOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // A folder that already exists is no error, so a demo can be repeated into the same one.
    fs::create_directories(options.out, ec);
    if (ec) {
        err << "maternity demo: cannot create " << options.out << "\n";
        return 1;
    }

    // All segments play as one run; shots land in the output folder.
    std::vector<Command> commands;
    std::vector<std::string> shots;
    for (const DemoSegment& segment : demoSegments()) {
        std::istringstream text{std::string(segment.script)};
        ParsedScript parsed = parseScript(text);
        // A script that does not parse ends the demo before anything is played or the trace file
        // is touched.
        if (parsed.error) {
            err << "maternity demo: " << segment.name << " script, line " << parsed.error->line << ": "
                << parsed.error->message << "\n";
            return 2;
        }
        for (Command& c : parsed.commands) {
            if (c.kind == Command::Kind::Shot) {
                // The script gives a bare name. The full path goes both into the command and into
                // the list for the contact sheet, which therefore keeps the order of play.
                c.name = (options.out / c.name).string();
                shots.push_back(c.name);
            }
            commands.push_back(std::move(c));
        }
    }

    SimOptions sim;
    sim.seed = options.seed;
    sim.assets = options.assets;
    sim.lang = options.lang;
    const fs::path tracePath = options.out / "trace.jsonl";
    // Truncated, or readTrace() would also count the events of an earlier run in this folder.
    std::ofstream trace(tracePath, std::ios::binary | std::ios::trunc);
    const auto started = std::chrono::steady_clock::now();
    // Counted by the director: the trace's last event may come frames before the run ends.
    long long frames = 0;
    const int status = runSimulation(sim, commands, entry, trace, err, &frames);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Flushes the buffered tail: readTrace() opens the file anew and could otherwise miss the last
    // events, the final level among them.
    trace.close();
    // A failed run passes on its own status and leaves no new sheet or summary.
    if (status != 0) return status;

    const fs::path sheet = options.out / "contact-sheet.png";
    if (!writeContactSheet(shots, sheet.string())) {
        err << "maternity demo: cannot write " << sheet << "\n";
        return 1;
    }

    const Outcome outcome = readTrace(tracePath);
    int failed = 0;
    std::ostringstream summary;
    summary << "maternity demo\n";
    for (const DemoSegment& segment : demoSegments()) {
        if (segment.completes == 0) continue;
        // One final level answers for all phases: at 3, phases 1 to 3 are completed and phase 4 is
        // not.
        const bool done = outcome.completlevel >= segment.completes;
        summary << "  phase " << segment.completes << " (" << segment.name
                << "): " << (done ? "completed" : "NOT completed") << "\n";
        failed += done ? 0 : 1;
    }
    // Game time counts 60 frames to the second, so 5400 frames are 90 s, however long the run
    // took.
    summary << "  Completlevel at the end: " << outcome.completlevel << "\n"
            << "  voice set: " << voiceSet(outcome) << "\n"
            << "  frames simulated: " << frames << " (" << double(frames) / 60.0 << " s of game time)\n"
            << "  wall time: " << wall << " s\n"
            << "  screenshots: " << shots.size() << " in " << options.out.string() << ", contact sheet "
            << sheet.string() << "\n";
    out << summary.str();
    std::ofstream(options.out / "summary.txt") << summary.str();
    // An incomplete phase gives 1, but the sheet and the summary are written by then and show how
    // far the play came.
    return failed == 0 ? 0 : 1;
}

}  // namespace host
