#include "game/app/native_entry.h"

#include <memory>

#include "engine/director.h"
#include "game/app/app_delegate.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/toolkit/services.h"

namespace game {

namespace {
std::unique_ptr<AppDelegate> application;
}

void nativeInit(int width, int height) {
    engine::Director& d = director();
    if (!d.hasOpenGLView()) {
        d.setOpenGLView({float(width), float(height)});
        // A first start of the engine is a cold start of the game (also for each in-process run of the tests).
        gameState = {};
        registerNativeMethods();
        application = std::make_unique<AppDelegate>();
        application->run();
        return;
    }
    // The new surface may have another size (split screen, a fold, the system bars): touches
    // map onto it as the drawing does.
    d.setOpenGLView({float(width), float(height)});
    application->applicationDidRestoreGLContext();
}

}  // namespace game
