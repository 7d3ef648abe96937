/*
 * Declares the subcommands, parses the words into one options struct for each, then runs the
 * subcommand that was named. Parsing writes into those structs through references, so they stay in
 * runCommandLine until the chosen main returns. Help, the version or a malformed line ends the run
 * before any main.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "demo/demo.h"
#include "monkey/monkey.h"
#include "pack_location.h"
#include "version.h"
#include "window/play.h"

namespace host {

namespace {

// A person types the program's name to play: words that name no subcommand are play's.
std::vector<std::string> withDefaultSubcommand(std::vector<std::string> args) {
    // An empty word and the program's own flags count as named and reach the parser unchanged. No
    // words give {"play"}, and {"--x", "5"} gives {"play", "--x", "5"}.
    const bool named = !args.empty() && (args[0].empty() || args[0][0] != '-' || args[0] == "--help" ||
                                         args[0] == "-h" || args[0] == "--version");
    if (!named) args.insert(args.begin(), "play");
    return args;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, const GameEntry& entry, std::ostream& out, std::ostream& err) {
    CLI::App app(
        "A children's role-play game: the player is the doctor of a maternity ward.\n"
        "Without a subcommand it plays, as `maternity play` with the options given.",
        "maternity");
    app.set_version_flag("--version", kVersion);
    app.require_subcommand(1);
    // `maternity sim --version` asks the program, as a user would expect.
    app.fallthrough();

    // Set before the options are declared: addDemoOptions, for one, copies the value held then
    // into the help as the default.
    const std::string pack = defaultPack().string();
    SimOptions sim;
    sim.assets = pack;
    CLI::App* simCommand = app.add_subcommand("sim");
    addSimOptions(*simCommand, sim);

    PlayOptions play;
    play.assets = pack;
    CLI::App* playCommand = app.add_subcommand("play");
    addPlayOptions(*playCommand, play);

    DemoOptions demo;
    demo.assets = pack;
    CLI::App* demoCommand = app.add_subcommand("demo");
    addDemoOptions(*demoCommand, demo);

    MonkeyOptions monkey;
    monkey.assets = pack;
    CLI::App* monkeyCommand = app.add_subcommand("monkey");
    addMonkeyOptions(*monkeyCommand, monkey);

    if (const auto stop = cli::parse(app, withDefaultSubcommand(args), out, err)) return *stop;
    // Exactly one subcommand is required, so once the other three are ruled out it is demo.
    if (*monkeyCommand) return monkeyMain(monkey, entry, out, err);
    if (*simCommand) return simMain(sim, entry, out, err);
    if (*playCommand) return playMain(play, entry, out, err);
    return demoMain(demo, entry, out, err);
}

}  // namespace host
