/*
 * Runs CLI11 on a list of words and turns its exceptions into an exit status and text on the given
 * streams.
 */
#include "cli/arguments.h"

#include <algorithm>

#include <CLI/CLI.hpp>

namespace host::cli {

namespace {

// "maternity demo" for an error inside the demo's options.
std::string commandPath(const CLI::App& app) {
    std::string path = app.get_name();
    // Without arguments get_subcommands() lists those met while parsing, so the walk follows what
    // the user typed and ends at the innermost one.
    for (const CLI::App* sub = &app; !sub->get_subcommands().empty();) {
        sub = sub->get_subcommands().front();
        path += " " + sub->get_name();
    }
    return path;
}

}  // namespace

std::optional<int> parse(CLI::App& app, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // CLI11 consumes its words from the back.
    std::reverse(args.begin(), args.end());
    // CLI11's help and version requests are ParseErrors too, so their handlers must stand before
    // the general one, or --help would end with status 2.
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        const std::string path = commandPath(app);
        err << path << ": " << e.what() << "\n"
            << "`" << path << " --help` lists the options\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace host::cli
