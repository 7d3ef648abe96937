/*
 * Steps the shared director through the due frames, detaching the renderer for all but the last
 * one.
 */
#include "frame_stepper.h"

#include "engine/director.h"

namespace host {

void runDueFrames(int due, engine::Renderer* renderer) {
    engine::Director& director = engine::Director::instance();
    for (int i = 0; i < due; ++i) {
        director.setRenderer(i + 1 == due ? renderer : nullptr);
        director.frame();
    }
    director.setRenderer(renderer);
}

}  // namespace host
