#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action_manager.h"
#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/java_bridge.h"
#include "engine/log.h"
#include "engine/notification_center.h"
#include "engine/pack_index.h"
#include "engine/particle_definition_cache.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/settings.h"
#include "engine/sound_versions.h"
#include "engine/texture.h"
#include "engine/touch_dispatcher.h"

namespace engine {

class Node;
class Scene;
class TraceSink;

// The platform services a host plugs in. The director does not own them.
struct Services {
    AudioEngine* audio = nullptr;
    SettingsStore* settings = nullptr;
    JavaBridge* java = nullptr;
    TraceSink* trace = nullptr;  // optional
    // The two-letter code of the device's language, as the platform reports it.
    std::string languageCode = "en";
    std::function<void(LogLevel level, std::string_view tag, std::string_view text)> logSink;
    std::function<void(const std::string& title, const std::string& text)> messageBoxSink;
};

// Draws whatever scene is running; the host chooses the backend.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const Scene& scene) = 0;
    // The graphics context was lost and a new one is current: rebuild what lived in the old one.
    virtual void restoreContext() {}
};

// Runs one scene at a time, frame by frame, at a fixed 1/60 s.
//
// A frame: frame() advances actions, then scheduled callbacks, swaps in a scene asked for
// during the frame (or by input delivered since the last one), releases the replaced scene
// and every node removed during the frame, and draws. Input arrives between frames.
class Director {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    static Director& instance();
    // Releases the scenes while the scheduler and the action manager they leave still exist.
    ~Director();
    // Drops the scenes, schedules, actions and textures: a fresh engine for a new run.
    void reset();

    void setServices(Services services);
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    void setAssetRoot(std::string dir) { assetRoot_ = std::move(dir); }
    // The index of the pack at the asset root, when the host has one: a missing picture then
    // keeps its indexed size.
    void setPackIndex(std::optional<PackIndex> index) { packIndex_ = std::move(index); }
    const PackIndex* packIndex() const { return packIndex_ ? &*packIndex_ : nullptr; }
    std::string fullPath(const std::string& file) const;
    // Whether the pack has `file` (a path in the pack): as its index found it at the start
    // when there is one, else as a regular file under the asset root.
    bool packHolds(std::string_view file) const;

    // --- view ---------------------------------------------------------------------
    bool hasOpenGLView() const { return hasView_; }
    void setOpenGLView(Size framePixels);
    Size frameSize() const { return frame_; }
    // Exact fit: the design rectangle stretched to the frame, x and y each by its own factor.
    void setDesignResolutionSize(Size design);
    Size winSize() const { return design_; }
    // View pixels (origin top left, y down) to design-space points (origin bottom left).
    Vec2 convertToGL(Vec2 view) const;
    Vec2 convertToUI(Vec2 gl) const;

    // --- scenes -------------------------------------------------------------------
    void runWithScene(std::unique_ptr<Scene> scene);
    // The new scene runs from the next frame; the old one is released at the end of this one.
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }

    // --- frame loop ---------------------------------------------------------------
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Advances one frame.
    void frame();
    long long frameCount() const { return frameCount_; }
    // Seconds of frames so far: frameCount / 60.
    double time() const { return double(frameCount_) / 60.0; }

    // Re-creates the GL state after the context was lost; the scene keeps running.
    void restoreGLContext();
    void purgeTextureCache();

    // --- subsystems and services --------------------------------------------------
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TextureCache& textureCache() { return textures_; }
    ParticleDefinitionCache& particleDefinitions() { return particleDefinitions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    NotificationCenter& notificationCenter() { return notifications_; }
    Random& random() { return random_; }
    // The host's audio engine behind the sound versions (engine/sound_versions.h).
    AudioEngine& audio() { return audio_; }
    SoundVersions& soundVersions() { return audio_; }
    SettingsStore& settings() { return *services_.settings; }
    JavaBridge& java() { return *services_.java; }
    const std::string& deviceLanguageCode() const { return services_.languageCode; }

    // Both are "log" events of the trace; the host's sink tells them apart.
    void log(std::string_view tag, std::string_view text);
    void warn(std::string_view tag, std::string_view text);
    void messageBox(const std::string& title, const std::string& text);
    void postNotification(const std::string& name);
    // The host's trace, if it keeps one (engine/trace.h records into it).
    TraceSink* traceSink() const { return services_.trace; }
    const Services& services() const { return services_; }

    // Keeps a detached node alive until the end of the frame.
    void releaseLater(std::unique_ptr<Node> node);

private:
    Director();
    // True when a scene was waiting and now runs.
    bool swapScene();
    void directorOp(const char* op);

    Services services_;
    SoundVersions audio_{[this](std::string_view file) { return packHolds(file); }};
    Renderer* renderer_ = nullptr;
    std::string assetRoot_;
    std::optional<PackIndex> packIndex_;
    bool hasView_ = false;
    Size frame_{768, 1024};
    Size design_{768, 1024};

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    bool animating_ = true;
    long long frameCount_ = 0;

    Scheduler scheduler_;
    ActionManager actions_;
    TextureCache textures_;
    ParticleDefinitionCache particleDefinitions_;
    TouchDispatcher touches_;
    NotificationCenter notifications_;
    Random random_;
};

}  // namespace engine
