#pragma once

namespace engine {
class Renderer;
}

namespace host {

// The frames a host's pacer found due, run back to back with the input already delivered:
// only the last is drawn, with `renderer` (null draws none), which stays attached after.
void runDueFrames(int due, engine::Renderer* renderer);

}  // namespace host
