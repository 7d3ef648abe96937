#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// The node and its subtree as the simulator's dump reports them.
nlohmann::ordered_json dumpNode(const Node& node);

}  // namespace engine
