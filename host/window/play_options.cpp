/*
 * Declares the command line of the windowed game and binds each option to a field of PlayOptions.
 * Nothing is read here: the fields change when the app parses its arguments, and an option that is
 * not given leaves its field at the default.
 */
#include "play_options.h"

#include <map>

#include "cli/values.h"

namespace host {

// The options keep references to `o`, so it must outlive the parsing.
void addPlayOptions(CLI::App& app, PlayOptions& o) {
    app.description("the game in a desktop window (Escape or Backspace the back key, F11 full screen)");
    cli::lastWins(app.add_option("--settings", o.settingsFile, "settings file (default: the user's config folder)")
                      ->type_name("FILE"));
    // The help shows the value `assets` holds at this moment, so a caller's default must be set
    // before this call.
    cli::lastWins(app.add_option("--assets", o.assets, "asset pack folder")->type_name("DIR")->capture_default_str());
    cli::lastWins(app.add_option("--lang", o.lang, "device language (default: the desktop's)")->type_name("CODE"));
    cli::lastWins(app.add_option("--trace", o.traceFile, "trace file, as the simulator writes it")->type_name("FILE"));
    // Both sizes stay 0 without the option, which SdlWindow takes as the request to fit the
    // display.
    cli::addPixelSize(app, "--window", o.windowWidth, o.windowHeight, "window size (default: fitted to the display)");
    cli::lastWins(app.add_option("--shot-dir", o.shotDir,
                                 "folder for --screenshot-key's screenshots (default: the user's "
                                 "pictures folder)")
                      ->type_name("DIR"));
    // The default string only feeds the help text; the actual default is the field's own Auto.
    cli::lastWins(app.add_option_function<std::string>(
                         "--renderer",
                         [&o](const std::string& name) {
                             static const std::map<std::string, RendererChoice> renderers{
                                 {"auto", RendererChoice::Auto},
                                 {"accelerated", RendererChoice::Accelerated},
                                 {"software", RendererChoice::Software}};
                             // The match is exact, so "Software" is refused.
                             const auto found = renderers.find(name);
                             // Throwing before the assignment leaves the earlier choice untouched.
                             if (found == renderers.end())
                                 throw CLI::ValidationError("--renderer",
                                                            "needs auto, accelerated or software, not '" + name + "'");
                             o.renderer = found->second;
                         },
                         "auto (the graphics card's, unless its OpenGL is a software one), accelerated or software")
                      ->type_name("NAME")
                      ->default_str("auto"));
    app.add_flag("--stretch", o.stretch, "stretch the design over the whole window instead of letterboxing it");
    // This flag and the next reach WindowInput as its ExtraKeys; without them B and F12 do
    // nothing.
    app.add_flag("--test-keys", o.testKeys, "B squeezes the scene as a banner advertisement would, and releases it");
    app.add_flag("--screenshot-key", o.screenshotKey, "F12 saves a screenshot of the game's picture");
    app.add_flag("--verbose", o.verbose, "show the Java side's calls and the routine log lines on standard error");
}

}  // namespace host
