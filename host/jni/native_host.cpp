/*
 * Runs the game behind the library's natives: it builds the engine's services, turns elapsed time
 * into whole frames and passes input on to the director. attach comes first, configure may follow,
 * and the first init with a usable size launches the game. From then on settings_ is set, and the
 * other entry points test it through launched() before they act. render and step both end in
 * runFrames, but each keeps its own account of time.
 */
#include "jni/native_host.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/settings_location.h"
#if MATERNITY_DESKTOP_AUDIO
#include "engine/sdl/sdl_audio.h"
#endif
#include "game/app/native_entry.h"
#include "game/shared/java_calls.h"
#include "jni/jni_audio.h"
#include "jni/library_location.h"
#include "jni/silent_audio.h"
#include "jni/system_log.h"
#include "pack_location.h"

namespace host::jni {

namespace {

constexpr const char* kTag = "EngineNative";
constexpr int kBackKey = 4;
// A longer step is taken for a mistake: it would stall the caller for minutes.
constexpr double kLongestStep = 60.0;

engine::Director& director() { return engine::Director::instance(); }

void log(const std::string& text) { director().log(kTag, text); }

// Points that are not numbers would reach every layer's hit tests.
bool sensible(const char* what, const std::vector<TouchPoint>& touches) {
    // One bad point drops the whole call, so no handler sees part of a group. An empty list
    // passes.
    for (const TouchPoint& t : touches) {
        if (!std::isfinite(t.x) || !std::isfinite(t.y)) {
            log(std::string(what) + " with a point that is not a number: ignored");
            return false;
        }
    }
    return true;
}

}  // namespace

NativeHost& NativeHost::instance() {
    // Never destroyed: the library stays loaded while the process lives, and at its exit the
    // VM's threads may still be drawing or calling in.
    static NativeHost* host = new NativeHost;
    return *host;
}

void NativeHost::attach(JavaVM* vm, JNIEnv* env, jobject classLoader) {
    vm_ = vm;
    java_ = std::make_unique<JniJavaBridge>(vm, env, classLoader);
    // java_ has to be made before this, as services() copies its pointer. Audio and settings are
    // normally still null here, and launch sets the services again with them.
    director().setServices(services());
}

// The log and the Java side from the load on; the rest from the launch.
engine::Services NativeHost::services() {
    // The pointers stay owned by this object, so whatever replaces one of these members must also
    // set the services again.
    engine::Services s;
    s.audio = audio_.get();
    s.settings = settings_.get();
    s.java = java_.get();
    // Every level, as the platform log keeps them all.
    s.logSink = [](engine::LogLevel level, std::string_view tag, std::string_view text) {
        SystemLog::instance().write(level, tag, text);
    };
    s.messageBoxSink = [this](const std::string& title, const std::string& text) { messageBox(title, text); };
    return s;
}

void NativeHost::configure(std::optional<std::string> assetRoot, std::optional<std::string> settingsFile) {
    // Only launch sets settings_, and by then both paths have been used.
    if (settings_) {
        log("nativeConfigure after the launch: ignored");
        return;
    }
    // A second call before the launch replaces both paths but keeps the audio already chosen.
    assetRoot_ = std::move(assetRoot);
    settingsFile_ = std::move(settingsFile);
    chooseAudio();
}

void NativeHost::chooseAudio() {
    // The first choice holds, so launch can call this again whether or not configure ran.
    if (audio_) return;
    if (java_) audio_ = JniAudio::create(vm_, *java_);
    if (audio_) return;
#if MATERNITY_DESKTOP_AUDIO
    auto sdl = std::make_unique<engine::sdl::SdlAudio>();
    const std::string silence = sdl->silence();
    audio_ = std::move(sdl);
#else
    const std::string silence = "no EngineSound class";
    audio_ = std::make_unique<SilentAudio>();
#endif
    if (!silence.empty()) log("playing silently: " + silence);
}

void NativeHost::init(int width, int height) {
    // A refused size leaves the game unlaunched, and the next init with a good one still launches
    // it.
    if (width <= 0 || height <= 0) {
        log("nativeInit with a surface of " + std::to_string(width) + "x" + std::to_string(height) + ": ignored");
        return;
    }
    if (!settings_) {
        launch(width, height);
        return;
    }
    if (renderer_) renderer_->resize(width, height);
    game::nativeInit(width, height);
}

void NativeHost::launch(int width, int height) {
    engine::Director& d = director();
    // From this line launched() answers true and configure is refused.
    settings_ = std::make_unique<engine::FileSettings>(settingsFile_ ? std::filesystem::path(*settingsFile_)
                                                                     : engine::defaultSettingsPath("maternity"));
    chooseAudio();
    renderer_ = std::make_unique<engine::render::GlesSceneRenderer>(width, height);

    // Taken only after settings_ and audio_ exist, since the pointers are copied as they are at
    // this moment.
    engine::Services services = this->services();
    // The platform's two-letter code; a missing method or a null counts as no code.
    services.languageCode =
        java_ ? java_->callStaticString(game::java::kEngineActivity, "getDeviceLanguage").value_or("") : "";
    d.setServices(std::move(services));
    d.setAssetRoot(assetRoot_ ? *assetRoot_ : defaultPack().string());
    // Only logged: the renderer is still installed and the game still starts.
    if (!renderer_->ok()) log("no GL ES 2.0 context current: nothing will be drawn");
    d.setRenderer(renderer_.get());
    // Comes last, so that the game starts with its services, asset root and renderer in place.
    game::nativeInit(width, height);
}

// The pack beside the library; where an installed one would be when there is none, so that
// the messages about missing files name it.
std::filesystem::path NativeHost::defaultPack() {
    const std::filesystem::path dir = libraryDir();
    // With the library in /opt/app/lib and no pack beside it, this gives /opt/app/share/maternity.
    return host::packBeside(dir).value_or(dir.parent_path() / "share" / "maternity");
}

bool NativeHost::launched(const char* what) {
    if (settings_) return true;
    log(std::string(what) + " before nativeInit: ignored");
    return false;
}

void NativeHost::runFrames(long frames) {
    engine::Director& d = director();
    for (long i = 0; i < frames; ++i) d.frame();
    // A call that advances nothing still draws: the caller presents what it finds.
    if (frames == 0 && renderer_ && d.runningScene()) renderer_->render(*d.runningScene());
}

void NativeHost::render() {
    if (!launched("nativeRender")) return;
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier time to measure from and passes zero.
    const auto elapsed = lastRender_ ? now - *lastRender_ : std::chrono::steady_clock::duration::zero();
    // Stored before the frames run, so the time they take counts towards the next call.
    lastRender_ = now;
    runFrames(pacer_.advance(std::chrono::duration_cast<FramePacer::Duration>(elapsed)));
}

void NativeHost::step(double seconds) {
    if (!launched("nativeStep")) return;
    // The finite test is needed for NaN, which would pass both comparisons. The longest step
    // allowed, 60 s, is 3600 frames of 1/60 s.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kLongestStep) {
        log("nativeStep of " + std::to_string(seconds) + " s: ignored");
        return;
    }
    // Rounding slack, so that sixty steps of 1/60 s are sixty frames.
    stepLag_ += seconds / engine::Director::kFrameTime;
    // Two steps of 0.025 s are 1.5 frames each: the first runs one and keeps 0.5, the second
    // reaches 2.0 and runs two. A sum of 0.9999999 counts as one frame, and the max below turns
    // the small negative remainder into 0.
    const long frames = long(std::floor(stepLag_ + 1e-6));
    stepLag_ = std::max(0.0, stepLag_ - double(frames));
    runFrames(frames);
}

void NativeHost::touchesBegin(const std::vector<TouchPoint>& touches) {
    if (!launched("nativeTouchesBegin") || !sensible("nativeTouchesBegin", touches)) return;
    // The running scene is asked for again at each point, so if handling one point changes it, the
    // next goes to the new scene.
    for (const TouchPoint& t : touches)
        director().touchDispatcher().touchBegan(director().runningScene(), t.id, {t.x, t.y});
}

void NativeHost::touchesMove(const std::vector<TouchPoint>& touches) {
    if (!launched("nativeTouchesMove") || !sensible("nativeTouchesMove", touches)) return;
    for (const TouchPoint& t : touches)
        director().touchDispatcher().touchMoved(director().runningScene(), t.id, {t.x, t.y});
}

void NativeHost::touchesEnd(const std::vector<TouchPoint>& touches) {
    if (!launched("nativeTouchesEnd") || !sensible("nativeTouchesEnd", touches)) return;
    for (const TouchPoint& t : touches)
        director().touchDispatcher().touchEnded(director().runningScene(), t.id, {t.x, t.y});
}

void NativeHost::touchesCancel(const std::vector<TouchPoint>& touches) {
    if (!launched("nativeTouchesCancel") || !sensible("nativeTouchesCancel", touches)) return;
    for (const TouchPoint& t : touches)
        director().touchDispatcher().touchCancelled(director().runningScene(), t.id, {t.x, t.y});
}

bool NativeHost::keyDown(int keyCode) {
    // The key is compared first, so other keys return false without a log line even before the
    // launch.
    if (keyCode != kBackKey || !launched("nativeKeyDown")) return false;
    director().touchDispatcher().backKey(director().runningScene());
    return true;
}

void NativeHost::pause() {
    if (!launched("nativeOnPause")) return;
    // With no application object the call does nothing.
    if (auto* app = engine::Application::instance()) app->applicationDidEnterBackground();
}

void NativeHost::resume() {
    if (!launched("nativeOnResume")) return;
    if (auto* app = engine::Application::instance()) app->applicationWillEnterForeground();
}

void NativeHost::callBridgeNative(const char* name, const std::optional<std::string>& arg) {
    // The same name serves as the label in the log line and as the native to call.
    if (!launched(name)) return;
    director().java().callNative(name, arg);
}

void NativeHost::messageBox(const std::string& title, const std::string& text) {
    // The text goes to the log only when there is no bridge or the method cannot be resolved. If
    // showMessageBox is found but throws, the bridge logs the exception and the text is not
    // written here.
    if (!java_ ||
        !java_->callStaticVoid(game::java::kEngineActivity, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V",
                               std::vector<std::string>{title, text}))
        SystemLog::instance().write(engine::LogLevel::Warning, kTag, "message box \"" + title + "\": " + text);
}

}  // namespace host::jni
