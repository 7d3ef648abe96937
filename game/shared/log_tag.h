#pragma once

namespace game {

// The platform-log tag of the game's own diagnostic lines.
inline constexpr const char* kLogTag = "maternity";

}  // namespace game
