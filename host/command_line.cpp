/*
 * Declares the three subcommands, each with its own option struct, parses the words once and runs
 * the subcommand that was named. The structs are locals of this function, so they outlive both the
 * parsing that fills them and the run that reads them.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "demo/demo.h"
#include "version.h"
#include "window/play.h"

namespace host {

int runCommandLine(const std::vector<std::string>& args, const GameEntry& entry, std::ostream& out, std::ostream& err) {
    CLI::App app("A children's role-play game: the player is the doctor of a maternity ward.", "maternity");
    app.set_version_flag("--version", kVersion);
    app.require_subcommand(1);
    // `maternity sim --version` asks the program, as a user would expect.
    app.fallthrough();

    SimOptions sim;
    sim.assets = MATERNITY_PACK_DIR;
    CLI::App* simCommand = app.add_subcommand("sim");
    addSimOptions(*simCommand, sim);

    PlayOptions play;
    play.assets = MATERNITY_PACK_DIR;
    CLI::App* playCommand = app.add_subcommand("play");
    addPlayOptions(*playCommand, play);

    DemoOptions demo;
    // Must precede addDemoOptions, which captures the current values as the defaults shown in the
    // help.
    demo.assets = MATERNITY_PACK_DIR;
    CLI::App* demoCommand = app.add_subcommand("demo");
    addDemoOptions(*demoCommand, demo);

    if (const auto stop = cli::parse(app, args, out, err)) return *stop;
    // A subcommand tests true when it was on the command line. Parsing fails unless exactly one
    // was given, so what is neither sim nor play is demo.
    if (*simCommand) return simMain(sim, entry, out, err);
    if (*playCommand) return playMain(play, entry, out, err);
    return demoMain(demo, entry, out, err);
}

}  // namespace host
