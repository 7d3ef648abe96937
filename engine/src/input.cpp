/*
 * Passes input and lifecycle events on to the engine. Touches and the back key go to the
 * director's touch dispatcher along with the running scene; lifecycle events go to the application
 * and are dropped while there is none.
 */
#include "engine/input.h"

#include "engine/application.h"
#include "engine/director.h"
#include "engine/scene.h"

namespace engine::input {

namespace {
TouchDispatcher& touches() { return Director::instance().touchDispatcher(); }
// Looked up for each event, so a scene change needs no update here.
Node* runningScene() { return Director::instance().runningScene(); }
}  // namespace

void touchBegan(int id, Vec2 view) { touches().touchBegan(runningScene(), id, view); }
void touchMoved(int id, Vec2 view) { touches().touchMoved(runningScene(), id, view); }
void touchEnded(int id, Vec2 view) { touches().touchEnded(runningScene(), id, view); }
void touchCancelled(int id, Vec2 view) { touches().touchCancelled(runningScene(), id, view); }
void back() { touches().backKey(runningScene()); }

void background() {
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void foreground() {
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

void glContextRestored() {
    if (Application* app = Application::instance()) app->applicationDidRestoreGLContext();
}

}  // namespace engine::input
