#pragma once

#include <functional>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// Actions without duration: each acts once, in the update that reaches it.
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
// The function may stop the actions of its own node or replace the scene; a composite
// holding it then does nothing more.
ActionPtr callFunc(std::function<void()> fn);

}  // namespace engine
