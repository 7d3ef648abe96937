#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/phases/checkup/zoom_lens.h"
#include "game/toolkit/design_space.h"

namespace game {

// The baby zoom: the magnifying glass over a picture of the unborn baby. Its back button
// records the scan as done and hands back to a new check-up.
class zoom_view2 : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<zoom_view2> create();

    const char* className() const override { return "zoom_view2"; }
    bool init();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    void sound();

    DesignSpace ds;
    engine::Vec2 location;
    engine::Sprite* ground = nullptr;
    ZoomLens lens;
    engine::Sprite* backButton = nullptr;
    bool soundArmed = false;

private:
    void updateLens(bool withSound);
    void leaveByBackButton();
};

}  // namespace game
