#include "game_entry.h"

#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "game/app/native_entry.h"

namespace host {

GameEntry gameEntry() {
    GameEntry entry;
    entry.nativeInit = game::nativeInit;
    entry.shot = [](const std::string& file, int width, int height) {
        return engine::render::writeScreenshot(engine::Director::instance().runningScene(), width, height, file);
    };
    return entry;
}

}  // namespace host
