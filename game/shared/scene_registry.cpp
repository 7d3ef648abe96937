/*
 * Keeps one factory pointer per screen in a table indexed by the SceneId value.
 */
#include "game/shared/scene_registry.h"

#include <array>

namespace game {

namespace {
// Care is the last SceneId, so its value plus one is the table size; an id added after it needs
// this bound moved.
std::array<SceneFactory, std::size_t(SceneId::Care) + 1>& factories() {
    // Built on the first call, so a registration made during static initialisation already finds a
    // zeroed table.
    static std::array<SceneFactory, std::size_t(SceneId::Care) + 1> table{};
    return table;
}
}  // namespace

void registerScene(SceneId id, SceneFactory factory) { factories()[std::size_t(id)] = factory; }

std::unique_ptr<engine::Scene> makeScene(SceneId id) {
    const SceneFactory factory = factories()[std::size_t(id)];
    return factory ? factory() : nullptr;
}

}  // namespace game
