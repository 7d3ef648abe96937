#pragma once

#include <string_view>

namespace engine {

// Platform log: a tag and free text, routed by the director to the host's sink.
void log(std::string_view tag, std::string_view text);

}  // namespace engine
