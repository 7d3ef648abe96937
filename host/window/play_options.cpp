#include "play_options.h"

#include "cli/values.h"

namespace host {

void addPlayOptions(CLI::App& app, PlayOptions& o) {
    app.description("the game in a desktop window (Escape the back key, B the banner squeeze, F12 a screenshot)");
    cli::lastWins(app.add_option("--settings", o.settingsFile, "settings file (default: the user's config folder)")
                      ->type_name("FILE"));
    cli::lastWins(app.add_option("--assets", o.assets, "asset pack folder")->type_name("DIR")->capture_default_str());
    cli::lastWins(app.add_option("--lang", o.lang, "device language (default: the desktop's)")->type_name("CODE"));
    cli::lastWins(app.add_option("--trace", o.traceFile, "trace file, as the simulator writes it")->type_name("FILE"));
    cli::addPixelSize(app, "--window", o.windowWidth, o.windowHeight, "window size (default: fitted to the display)");
    cli::lastWins(
        app.add_option("--shot-dir", o.shotDir, "folder for F12 screenshots")->type_name("DIR")->capture_default_str());
}

}  // namespace host
