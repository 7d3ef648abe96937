/*
 * Plays the game in a desktop window, from the first checks to the last frame. playMain opens the
 * asset pack, the window and the optional trace, hands the services to the director, starts the
 * game through the entry and stays in runFrames until the input reports a quit. Each pass of that
 * loop either waits or takes the pending events, runs the frames that are due and presents one
 * picture. The order of the locals in playMain is also the order of shutdown, reversed: the
 * director is reset while renderer, settings and audio still exist, and SDL quits after the window
 * is gone.
 */
#include "play.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "desktop_language.h"
#include "engine/asset_pack.h"
#include "engine/director.h"
#include "engine/file_settings.h"
#include "engine/recording_java_bridge.h"
#include "engine/render/sdl_scene_renderer.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/settings_location.h"
#include "pictures_folder.h"
#include "play_options.h"
#include "sdl_window.h"
#include "shared/echo_trace.h"
#include "shared/frame_pacer.h"
#include "shared/frame_stepper.h"
#include "sim/json_lines_trace.h"
#include "window_input.h"

namespace host {

namespace {

// Last of all, SDL's own helpers (its desktop bus connection among them).
struct SdlQuit {
    const engine::sdl::SdlLibrary& sdl;
    ~SdlQuit() { sdl.Quit(); }
};

// Scenes hold the services' users; they go before the services do.
struct DirectorReset {
    ~DirectorReset() { engine::Director::instance().reset(); }
};

// Names the picture after the director's frame count, so another run that saves at the same count
// gets the same path. An error in making the folder is not reported by itself; it shows when the
// picture cannot be written.
void saveShot(const SdlWindow& window, const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    const std::string path =
        (folder / ("maternity-" + std::to_string(engine::Director::instance().frameCount()) + ".png")).string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (window.saveShot(path)) out << "screenshot: " << path << std::endl;
    else err << "maternity play: cannot write " << path << "\n";
}

void runFrames(const engine::sdl::SdlLibrary& sdl, SdlWindow& window, WindowInput& input,
               engine::render::SdlSceneRenderer& renderer, const std::filesystem::path& shotFolder, std::ostream& out,
               std::ostream& err) {
    FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    for (bool open = true; open;) {
        // Restarting the clock after each event keeps the time spent hidden out of the next
        // elapsed time, which would otherwise hand the pacer the whole absence at once.
        if (input.hidden()) {
            // Nothing to draw: sleep until the window comes back, then go on from the same frame.
            SDL_Event e;
            if (sdl.WaitEvent(&e)) open = input.handle(e);
            last = std::chrono::steady_clock::now();
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        const int due = pacer.advance(now - last);
        last = now;
        if (due == 0) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(pacer.untilNextFrame());
            // The cast to milliseconds rounds down, so a wait of 0.6 ms becomes 0; the minimum of
            // 1 ms keeps the loop from spinning until the frame is due.
            sdl.Delay(Uint32(std::max<long long>(1, wait.count())));
            continue;
        }
        // Input arrives between frames, before the first of a catch-up; only the last is drawn.
        for (SDL_Event e; open && sdl.PollEvent(&e);) open = input.handle(e);
        // An event just handled may have closed or hidden the window. The frames due are then
        // dropped, and a pending full-screen or screenshot request stays set until a pass that
        // draws.
        if (!open || input.hidden()) continue;
        if (input.takeFullScreenRequest()) window.toggleFullScreen();
        // Set anew for every picture because a resize event may have moved the view.
        // SdlWindow::saveShot also takes the size of its picture from this viewport.
        sdl.RenderSetViewport(window.renderer(), &input.view());
        runDueFrames(due, &renderer);
        // Must come before the present: SDL leaves the contents of the back buffer undefined after
        // it.
        if (input.takeScreenshotRequest()) saveShot(window, shotFolder, out, err);
        sdl.RenderPresent(window.renderer());
    }
}

}  // namespace

int playMain(const PlayOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err) {
    std::string packError;
    std::optional<engine::AssetPack> pack = engine::openAssetPack(options.assets, packError);
    if (!pack) {
        err << "maternity play: " << packError << "\n";
        return 1;
    }
    // Returns the exit code as well as printing, so each caller can return its result directly.
    const auto noDisplay = [&err](const std::string& why) {
        err << "maternity play: no display to open a window on (" << why
            << "); `maternity demo` plays the game headless\n";
        return 1;
    };
    // Looks at the environment alone, so a machine without a desktop gets this message before SDL
    // is even loaded here.
    if (const std::string why = missingDisplay(); !why.empty()) return noDisplay(why);
    const engine::sdl::SdlLibrary* sdl = engine::sdl::SdlLibrary::get();
    if (!sdl) {
        err << "maternity play: " << engine::sdl::SdlLibrary::error() << "\n";
        return 1;
    }
    // Declared before the window so that it is destroyed after it: SDL may quit only when the
    // window and its renderer are gone.
    SdlQuit quitAtExit{*sdl};
    SdlWindow window(*sdl, options.windowWidth, options.windowHeight, options.renderer);
    if (!window.ok()) return noDisplay(sdl->GetError());

    std::ofstream traceFile;
    std::optional<JsonLinesTrace> trace;
    if (options.traceFile) {
        // Unbuffered, so that a watcher sees each event as it happens.
        traceFile.rdbuf()->pubsetbuf(nullptr, 0);
        // Opened after the pubsetbuf call because libstdc++ heeds an unbuffered request only while
        // the file is still closed.
        traceFile.open(*options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            err << "maternity play: cannot write " << *options.traceFile << "\n";
            return 1;
        }
        trace.emplace(traceFile);
    }
    // Null without --trace; the Java echo and the services both receive this same pointer.
    engine::TraceSink* traceSink = trace ? &*trace : nullptr;
    // The Java side does not exist on the desktop: with --verbose its calls are shown on the
    // console.
    EchoTrace javaEcho(options.verbose ? &err : nullptr, traceSink);
    engine::RecordingJavaBridge java(javaEcho);
    engine::sdl::SdlAudio audio;
    // A missing sound device is reported but does not end the run.
    if (!audio.hasDevice()) err << "maternity play: playing silently: " << audio.silence() << "\n";

    engine::Director& director = engine::Director::instance();
    director.reset();
    engine::Services services;
    services.audio = &audio;
    services.java = &java;
    services.trace = traceSink;
    services.languageCode = options.lang ? *options.lang : desktopLanguage(std::getenv);
    // Routine lines only with --verbose; what the player or the installer must know, always.
    services.logSink = [&err, verbose = options.verbose](engine::LogLevel level, std::string_view tag,
                                                         std::string_view text) {
        if (verbose || level == engine::LogLevel::Warning) err << tag << ": " << text << "\n";
    };
    services.messageBoxSink = [&err](const std::string& title, const std::string& text) {
        err << "message box \"" << title << "\": " << text << "\n";
    };
    // The log first: opening the store logs a corrupt file it moves aside.
    director.setServices(services);
    engine::FileSettings settings(options.settingsFile ? std::filesystem::path(*options.settingsFile)
                                                       : engine::defaultSettingsPath("maternity"));
    engine::render::SdlSceneRenderer renderer(*sdl, window.renderer());
    // Declared after the services' objects and the renderer, so it runs before any of them is
    // destroyed on the way out. Moving it above them would let scenes outlive what they use.
    DirectorReset resetAtExit;
    // The settings join in a second hand-over, since the first had to put the log sink in place
    // before they were opened.
    services.settings = &settings;
    director.setServices(services);
    engine::useAssetPack(std::move(*pack));

    if (options.verbose) err << "maternity play: renderer " << window.rendererName() << "\n";
    WindowInput input(options.stretch, {options.testKeys, options.screenshotKey});
    int w = 0, h = 0;
    sdl->GetWindowSize(window.window(), &w, &h);
    // The fit has to precede both nativeInit, which takes the view's size, and the first frame,
    // which draws into the stored view.
    const SDL_Rect view = input.fit({float(w), float(h)});
    entry.nativeInit(view.w, view.h);
    runFrames(*sdl, window, input, renderer,
              options.shotDir ? std::filesystem::path(*options.shotDir) : picturesFolder(), out, err);
    return 0;
}

}  // namespace host
