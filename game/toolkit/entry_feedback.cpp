/*
 * Builds scale sequences around the uniform design factor and runs them on a node; both finish at
 * that factor, whatever scale the node had before.
 */
#include "game/toolkit/entry_feedback.h"

#include "engine/actions.h"
#include "game/toolkit/design_space.h"

namespace game {

void KivActionEffects::KivEntryAction(engine::Node* node, double d, double t, int effect) {
    if (!node) return;
    const float s = DesignSpace::read().uniform();
    switch (effect) {
    case EntryPulse:
        // The whole pulse takes t + 3d: with t 1 and d 0.2, 1.6 seconds.
        node->runAction(engine::sequence(engine::delayTime(t), engine::scaleTo(d, 0.9f * s),
                                         engine::scaleTo(d, 1.2f * s), engine::scaleTo(d, s)));
        break;
    case EntryWobble:
        // Five steps of d each; t is not used here.
        node->runAction(engine::sequence(engine::scaleTo(d, 1.2f * s, s), engine::scaleTo(d, s, 1.2f * s),
                                         engine::scaleTo(d, 1.2f * s, s), engine::scaleTo(d, s, 1.2f * s),
                                         engine::scaleTo(d, s)));
        break;
    default:
        break;
    }
}

}  // namespace game
