#pragma once

#include <jni.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/file_settings.h"
#include "engine/render/gles_scene_renderer.h"
#include "jni/jni_java_bridge.h"
#include "shared/frame_pacer.h"

namespace host::jni {

struct TouchPoint {
    int id;
    float x, y;  // view pixels, origin top left
};

// The game inside the native library: its services, its renderer and its frame clock,
// driven by the natives on the caller's thread (Android's GL thread). Input before the
// first init, and arguments that make no sense, are logged and ignored.
class NativeHost {
public:
    static NativeHost& instance();

    // At library load: the Java side through the loader of the library's own classes.
    void attach(JavaVM* vm, JNIEnv* env, jobject classLoader);
    // Before the first init; nothing keeps the defaults (the pack beside the library, the
    // per-user settings file). The pack is a folder, an archive or ARCHIVE!/FOLDER (an APK's
    // "base.apk!/assets/pack"), checked at the first init as the programs check theirs. The sound
    // is chosen here (or at the launch, when the app never configures): the app's EngineSound
    // when it resolves, else SDL_mixer when a device opens, else silence.
    void configure(std::optional<std::string> assetRoot, std::optional<std::string> settingsFile);
    // A GL context has been made current with a surface of that many pixels: the first
    // launches the game, later ones restore the context under the running scene.
    void init(int width, int height);
    // One frame by the monotonic clock since the previous call, clamped after a stall.
    void render();
    // Advances the game by exactly `seconds` of the engine's 1/60 s frames (a remainder
    // carries over to the next step) and draws.
    void step(double seconds);

    void touchesBegin(const std::vector<TouchPoint>& touches);
    void touchesMove(const std::vector<TouchPoint>& touches);
    void touchesEnd(const std::vector<TouchPoint>& touches);
    void touchesCancel(const std::vector<TouchPoint>& touches);
    // True when the key is handled: the back key (4) once the game runs.
    bool keyDown(int keyCode);
    void pause();
    void resume();

    // The natives of the bridge class (ScaleMyView and the others).
    void callBridgeNative(const char* name, const std::optional<std::string>& arg);

private:
    NativeHost() = default;
    engine::Services services();
    static std::filesystem::path defaultPack();
    bool launched(const char* what);
    void chooseAudio();
    void launch(int width, int height);
    void usePack(const std::string& root);
    void runFrames(long frames);
    void messageBox(const std::string& title, const std::string& text);

    JavaVM* vm_ = nullptr;
    std::unique_ptr<JniJavaBridge> java_;
    std::optional<std::string> assetRoot_;
    std::optional<std::string> settingsFile_;
    std::unique_ptr<engine::FileSettings> settings_;
    std::unique_ptr<engine::AudioEngine> audio_;
    std::unique_ptr<engine::render::GlesSceneRenderer> renderer_;
    FramePacer pacer_;
    std::optional<std::chrono::steady_clock::time_point> lastRender_;
    double stepLag_ = 0;  // frames
};

}  // namespace host::jni
