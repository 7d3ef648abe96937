#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

#include "sdl_window.h"

namespace host {

struct PlayOptions {
    std::optional<std::string> settingsFile;  // the user's config directory when absent
    std::string assets;
    std::optional<std::string> lang;  // the desktop's language when absent
    std::optional<std::string> traceFile;
    int windowWidth = 0;  // 0: fitted to the display
    int windowHeight = 0;
    std::optional<std::string> shotDir;  // the user's pictures folder when absent
    RendererChoice renderer = RendererChoice::Auto;
    bool stretch = false;        // the design stretched over the whole window instead of letterboxed
    bool testKeys = false;       // B squeezes the scene as a banner would
    bool screenshotKey = false;  // F12 saves a screenshot
    bool verbose = false;        // the Java side's calls and the routine log lines on standard error
};

// Declares the options of `maternity play` on `app`, filling `options`, whose values are the defaults.
void addPlayOptions(CLI::App& app, PlayOptions& options);

}  // namespace host
