#pragma once

#include <vector>

#include "engine/touch.h"

namespace engine {

class Layer;
class Menu;
class Node;

// Routes touches and the back key into the running scene (order documented on Layer and Menu).
// Every host's touches come in here, so a point no finger can make stops here too: a
// non-finite one is dropped (an end or a cancel still ends its touch, where the touch last
// was) and a finite one is clamped to kMaxViewCoordinate pixels either way.
class TouchDispatcher {
public:
    static constexpr float kMaxViewCoordinate = 65536;

    void touchBegan(Node* root, int id, Vec2 view);
    void touchMoved(Node* root, int id, Vec2 view);
    void touchEnded(Node* root, int id, Vec2 view);
    void touchCancelled(Node* root, int id, Vec2 view);
    void backKey(Node* root);
    void clear();

private:
    enum class Phase { Moved, Ended, Cancelled };
    Touch* find(int id);
    void deliver(Node* root, Touch& touch, Phase phase);
    void collect(Node* root);

    struct Claim {
        int id;
        Menu* menu;
    };
    std::vector<Touch> touches_;
    std::vector<Claim> claims_;
    // The layers and menus of the scene last walked, in the order they receive touches.
    std::vector<Layer*> layers_;
    std::vector<Menu*> menus_;
    const Node* collectedRoot_ = nullptr;
    unsigned long long collectedVersion_ = 0;
};

}  // namespace engine
