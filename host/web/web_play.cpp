#include "web_play.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/recording_java_bridge.h"
#include "engine/render/gles_scene_renderer.h"
#include "engine/scene.h"
#include "engine/web/browser_settings.h"
#include "engine/web/web_audio.h"
#include "game/app/native_entry.h"
#include "shared/echo_trace.h"
#include "shared/frame_pacer.h"

namespace host::web {

namespace {

// In the folder the page keeps in IndexedDB (see page/preload.js).
constexpr const char* kSettingsFile = "/persist/settings.json";

// The primary subtag of the browser's language ("fr" of "fr-CA").
// clang-format off
EM_JS(char*, maternity_browser_language, (), {
    const code = (navigator.language || "en").split("-")[0];
    const size = lengthBytesUTF8(code) + 1;
    const text = _malloc(size);
    stringToUTF8(code, text, size);
    return text;
});
// The page fetches a language's voices when the game first speaks it (page/preload.js).
EM_JS(void, maternity_voices_wanted, (const char* folder), { Module["voicesWanted"](UTF8ToString(folder)); });
// clang-format on

std::string browserLanguage() {
    char* code = maternity_browser_language();
    std::string language(code);
    std::free(code);
    return language;
}

engine::Director& director() { return engine::Director::instance(); }

// Everything the game runs on in the page; it lives as long as the page.
class WebGame {
public:
    explicit WebGame(WebGlCanvas& canvas)
        : canvas_(canvas),
          javaEcho_(&std::cerr, nullptr),
          java_(javaEcho_),
          renderer_(canvas.width(), canvas.height()) {
        engine::Services services;
        services.audio = &audio_;
        services.java = &java_;
        services.languageCode = browserLanguage();
        // The browser's console keeps every line; a player never sees it.
        services.logSink = [](engine::LogLevel, std::string_view tag, std::string_view text) {
            std::cerr << tag << ": " << text << "\n";
        };
        services.messageBoxSink = [](const std::string& title, const std::string& text) {
            std::cerr << "message box \"" << title << "\": " << text << "\n";
        };
        director().reset();
        // The log first: opening the store logs a corrupt file it moves aside.
        director().setServices(services);
        settings_.emplace(kSettingsFile);
        services.settings = &*settings_;
        director().setServices(services);
        director().setAssetRoot(MATERNITY_PACK_DIR);
        director().setRenderer(&renderer_);
        // The Java renderer's native initialisation runs again for every new GL context.
        canvas_.setOnRestored([this] { game::nativeInit(canvas_.width(), canvas_.height()); });
    }

    bool ok() const { return renderer_.ok(); }

    void start() {
        game::nativeInit(canvas_.width(), canvas_.height());
        emscripten_request_animation_frame_loop(&WebGame::tick, this);
    }

    void touch(int phase, int id, float x, float y) {
        engine::TouchDispatcher& touches = director().touchDispatcher();
        engine::Scene* scene = director().runningScene();
        const engine::Vec2 view{x, y};
        switch (phase) {
        case 0:
            touches.touchBegan(scene, id, view);
            break;
        case 1:
            touches.touchMoved(scene, id, view);
            break;
        case 2:
            touches.touchEnded(scene, id, view);
            break;
        default:
            touches.touchCancelled(scene, id, view);
            break;
        }
    }

    void back() { director().touchDispatcher().backKey(director().runningScene()); }

    void setVisible(bool visible) {
        engine::Application* app = engine::Application::instance();
        if (visible == visible_ || !app) return;
        visible_ = visible;
        if (visible) app->applicationWillEnterForeground();
        else app->applicationDidEnterBackground();
    }

    void resize(int width, int height) {
        renderer_.resize(width, height);
        director().setOpenGLView({float(width), float(height)});
    }

private:
    // The voices the title chose are asked of the page once each; it fetches those it lacks.
    void askForVoices() {
        const std::string& folder = director().soundVersions().folder();
        if (folder == voicesAsked_) return;
        voicesAsked_ = folder;
        if (!folder.empty()) maternity_voices_wanted(folder.c_str());
    }

    // Whole 1/60 s frames of the time since the last animation frame; only the last is drawn,
    // and none while the context is lost: the game goes on until the browser restores it.
    static EM_BOOL tick(double milliseconds, void* self) {
        auto* game = static_cast<WebGame*>(self);
        const auto now = std::chrono::duration<double, std::milli>(milliseconds);
        const auto elapsed = game->last_ ? now - *game->last_ : decltype(now)::zero();
        game->last_ = now;
        const int due = game->pacer_.advance(std::chrono::duration_cast<FramePacer::Duration>(elapsed));
        const bool drawable = !game->canvas_.lost();
        for (int i = 0; i < due; ++i) {
            director().setRenderer(drawable && i + 1 == due ? &game->renderer_ : nullptr);
            director().frame();
        }
        // Kept between frames, so that a restored context reaches the renderer.
        director().setRenderer(&game->renderer_);
        game->askForVoices();
        return EM_TRUE;
    }

    WebGlCanvas& canvas_;
    EchoTrace javaEcho_;  // the Java side does not exist in the page: its calls go to the console
    engine::RecordingJavaBridge java_;
    engine::web::WebAudio audio_;
    std::optional<engine::web::BrowserSettings> settings_;
    engine::render::GlesSceneRenderer renderer_;
    FramePacer pacer_;
    std::optional<std::chrono::duration<double, std::milli>> last_;
    bool visible_ = true;
    std::string voicesAsked_;
};

std::unique_ptr<WebGame> game;

// clang-format off
EM_JS(void, maternity_cannot_play, (const char* reason), { Module["cannotPlay"](UTF8ToString(reason)); });
// clang-format on

int cannotPlay(const char* reason) {
    std::cerr << "maternity: " << reason << "\n";
    maternity_cannot_play(reason);
    return 1;
}

}  // namespace

int playMain(WebGlCanvas& canvas) {
    if (!canvas.ok()) return cannotPlay("this browser offers no WebGL");
    game = std::make_unique<WebGame>(canvas);
    if (!game->ok()) {
        game.reset();
        return cannotPlay("the WebGL shaders do not build");
    }
    game->start();
    return 0;
}

}  // namespace host::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void maternity_touch(int phase, int id, float x, float y) {
    if (host::web::game) host::web::game->touch(phase, id, x, y);
}

EMSCRIPTEN_KEEPALIVE void maternity_back() {
    if (host::web::game) host::web::game->back();
}

EMSCRIPTEN_KEEPALIVE void maternity_visible(int visible) {
    if (host::web::game) host::web::game->setVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void maternity_resize(int width, int height) {
    if (host::web::game) host::web::game->resize(width, height);
}
}
