#pragma once

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

// A full-screen node that can take touches and the back key.
//
// Every touch goes to every touch-enabled layer of the running scene, in scene-graph
// pre-order (a parent before its children, children in draw order), after the menus have
// had their chance to claim it. A layer gets the moves and the end of a touch only if it
// was enabled when that touch began and has stayed enabled since.
class Layer : public Node {
public:
    Layer();
    const char* typeName() const override { return "Layer"; }

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }

    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet&) {}
    virtual void keyBackClicked() {}

    // The touch's location in this layer's coordinates.
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;

private:
    friend class TouchDispatcher;
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    // Ids of the touches this layer has been following since they began.
    std::vector<int> followed_;
};

}  // namespace engine
