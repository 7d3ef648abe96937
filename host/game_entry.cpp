/*
 * Fills in the game's start function and a shot of whichever scene is running when it is called.
 */
#include "game_entry.h"

#include <memory>

#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "game/app/native_entry.h"

namespace host {

GameEntry gameEntry() {
    GameEntry entry;
    entry.nativeInit = game::nativeInit;
    // Shared, so copies of the entry use one writer, alive until the last copy goes.
    auto screenshots = std::make_shared<engine::render::ScreenshotWriter>();
    entry.shot = [screenshots](const std::string& file, int width, int height,
                               const engine::render::RowObserver& also) {
        return screenshots->write(engine::Director::instance().runningScene(), width, height, file, also);
    };
    return entry;
}

}  // namespace host
