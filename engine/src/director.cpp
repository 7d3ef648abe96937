/*
 * Holds the state the engine shares, such as the scenes, actions, scheduler, caches and services,
 * and drives it one frame at a time. A frame advances actions and then the scheduler by a fixed
 * step, swaps in a waiting scene, destroys the nodes handed to releaseLater, trims the caches and
 * renders. Scene changes and node removals are put off to that point, so code running inside an
 * update does not lose the objects it stands on. The rest converts coordinates, answers what the
 * pack holds, and passes logs and messages to the trace and the sinks.
 */
#include "engine/director.h"

#include <filesystem>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/trace.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() = default;

Director::~Director() { reset(); }

void Director::reset() {
    // Stopped while their nodes are whole, as at a scene swap.
    for (Scene* s : {next_.get(), running_.get()})
        if (s) s->cleanup();
    // Both scenes have been cleaned up before either is destroyed, and they go before the managers
    // and caches below are emptied.
    next_.reset();
    running_.reset();
    graveyard_.clear();
    scheduler_.clear();
    actions_.clear();
    textures_.removeAll();
    particleDefinitions_.removeAll();
    touches_.clear();
    notifications_ = NotificationCenter();
    random_.reseed(1);
    assetRoot_.clear();
    packIndex_.reset();
    services_ = Services();
    audio_.setEngine(nullptr);
    audio_.setFolder({});
    renderer_ = nullptr;
    hasView_ = false;
    frame_ = {768, 1024};
    design_ = {768, 1024};
    animating_ = true;
    frameCount_ = 0;
}

void Director::setServices(Services services) {
    services_ = std::move(services);
    // Taken from the member, since `services` has been moved from.
    audio_.setEngine(services_.audio);
}

std::string Director::fullPath(const std::string& file) const {
    if (assetRoot_.empty()) return file;
    return assetRoot_ + "/" + file;
}

bool Director::packHolds(std::string_view file) const {
    // With an index its word is final: a file it lacks or marks as not intact does not count, even
    // if it is on disk. Without one the disk is asked, and a file system error counts as not held.
    if (packIndex_) {
        const PackIndex::Entry* entry = packIndex_->find(file);
        return entry && entry->intact;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPath(std::string(file)), ec);
}

void Director::setOpenGLView(Size framePixels) {
    frame_ = framePixels;
    hasView_ = true;
}

void Director::setDesignResolutionSize(Size design) { design_ = design; }

Vec2 Director::convertToGL(Vec2 view) const {
    // View y runs down and GL y runs up. With a frame of 1536x2048 and a design of 768x1024, view
    // (300, 48) becomes (150, 1000), and convertToUI turns that back. The frame's sides must not
    // be zero.
    return {view.x * design_.width / frame_.width, (frame_.height - view.y) * design_.height / frame_.height};
}

Vec2 Director::convertToUI(Vec2 gl) const {
    return {gl.x * frame_.width / design_.width, frame_.height - gl.y * frame_.height / design_.height};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    next_ = std::move(scene);
    // Swaps at once, without waiting for the end of a frame as replaceScene does.
    swapScene();
}

// A second call before the swap replaces the scene that was waiting, and null calls the swap off.
void Director::replaceScene(std::unique_ptr<Scene> scene) { next_ = std::move(scene); }

namespace {
// The name a trace gives a scene: the class of the layer it was made for.
std::string sceneName(const Scene& scene) {
    for (const auto& child : scene.children())
        if (const char* name = child->className()) return name;
    return scene.children().empty() ? "Scene" : scene.children().front()->typeName();
}
}  // namespace

bool Director::swapScene() {
    if (!next_) return false;
    std::unique_ptr<Scene> old = std::move(running_);
    // The move empties next_, so a replaceScene made while the scenes exit and enter waits for the
    // next swap. The old scene's onExit already finds the new one in running_.
    running_ = std::move(next_);
    touches_.clear();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    running_->onEnter();
    trace("scene", {{"name", sceneName(*running_)}});
    old.reset();
    return true;
}

void Director::stopAnimation() {
    animating_ = false;
    directorOp("stop_animation");
}

void Director::startAnimation() {
    animating_ = true;
    directorOp("start_animation");
}

void Director::frame() {
    ++frameCount_;
    scheduler_.beginFrame();
    if (animating_) {
        actions_.update(kFrameTime);
        scheduler_.update(kFrameTime);
    }
    // This and the steps after it run even while animation is stopped, so a paused game can still
    // change scene and draw.
    const bool swapped = swapScene();
    graveyard_.clear();
    // The replaced scene is gone: the particle definitions and then the pictures only the
    // caches still hold go with it.
    if (swapped) {
        particleDefinitions_.removeUnused();
        textures_.removeUnused();
    }
    if (renderer_ && running_) renderer_->render(*running_);
}

void Director::restoreGLContext() {
    if (renderer_) renderer_->restoreContext();
    directorOp("gl_restore");
}

void Director::purgeTextureCache() {
    textures_.removeAll();
    particleDefinitions_.removeAll();
    directorOp("purge_textures");
}

void Director::log(std::string_view tag, std::string_view text) {
    // The game logs in steady frames; without a trace there is no record to build.
    if (traceSink()) trace("log", {{"tag", tag}, {"text", text}});
    // The trace files log and warn under the same "log" name; only the sink learns the level.
    if (services_.logSink) services_.logSink(LogLevel::Routine, tag, text);
}

void Director::warn(std::string_view tag, std::string_view text) {
    if (traceSink()) trace("log", {{"tag", tag}, {"text", text}});
    if (services_.logSink) services_.logSink(LogLevel::Warning, tag, text);
}

void Director::messageBox(const std::string& title, const std::string& text) {
    trace("messagebox", {{"title", title}, {"text", text}});
    if (services_.messageBoxSink) services_.messageBoxSink(title, text);
}

void Director::postNotification(const std::string& name) { notifications_.post(name); }

void Director::directorOp(const char* op) { trace("director", {{"op", op}}); }

// Takes ownership and keeps the node alive until frame() empties the graveyard, after the updates
// that may still point to it.
void Director::releaseLater(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

}  // namespace engine
