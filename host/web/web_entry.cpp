/*
 * Builds the entry that pairs the game's native start with a screenshot function, which resizes
 * the canvas, draws the running scene and writes the pixels out.
 */
#include "web_entry.h"

#include "engine/director.h"
#include "engine/render/gles_scene_renderer.h"
#include "engine/scene.h"
#include "game/app/native_entry.h"

namespace host::web {

GameEntry webEntry(WebGlCanvas& canvas) {
    GameEntry entry;
    entry.nativeInit = game::nativeInit;
    // The canvas is captured by reference and must outlive the entry.
    entry.shot = [&canvas](const std::string& file, int width, int height, const engine::render::RowObserver& also) {
        if (!canvas.ok()) return false;
        canvas.setSize(width, height);
        engine::render::GlesSceneRenderer renderer(width, height);
        if (!renderer.ok()) return false;
        // Without a running scene nothing is drawn, yet a PNG is still written.
        if (const engine::Scene* scene = engine::Director::instance().runningScene()) renderer.render(*scene);
        return canvas.writePng(file, also);
    };
    return entry;
}

}  // namespace host::web
