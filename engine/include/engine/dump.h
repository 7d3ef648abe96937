#pragma once

#include <string>

namespace engine {

class Node;

// The node and its subtree as the simulator's dump reports them: one JSON object, written out.
std::string dumpNode(const Node& node);

}  // namespace engine
