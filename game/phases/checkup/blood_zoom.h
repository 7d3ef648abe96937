#pragma once

#include <array>
#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/phases/checkup/zoom_lens.h"
#include "game/toolkit/design_space.h"

namespace game {

// The blood zoom: a magnifying glass over a dark screen shows the blood under it, with
// cells and four germs that appear only under the glass. Each germ is found by keeping
// the glass moving over it, then tapped away; with all four gone the injection task is
// recorded and a new check-up takes over.
class zoom_view1 : public engine::Layer {
public:
    static constexpr int kCells = 9;
    static constexpr int kGerms = 4;

    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<zoom_view1> create();

    const char* className() const override { return "zoom_view1"; }
    bool init();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    void sound();
    // Each starts (or keeps) its germ's reveal timer; the hint marks the germ revealed.
    void germs1_sch();
    void germs2_sch();
    void germs3_sch();
    void germs4_sch();
    void germs1_hint();
    void germs2_hint();
    void germs3_hint();
    void germs4_hint();
    void ReplaceMyScene();

    struct Germ {
        engine::Sprite* sprite = nullptr;
        bool revealed = false;
        bool found = false;
        bool killed = false;
    };

    DesignSpace ds;
    engine::Vec2 location;
    engine::Sprite* ground = nullptr;
    ZoomLens lens;
    std::array<engine::Sprite*, kCells> cells{};
    std::array<Germ, kGerms> germs{};
    bool soundArmed = false;
    unsigned searchingSound = 0;
    bool leaving = false;

private:
    void main_background();
    void revealUnderGlass(bool touchBegan);
    void revealCells(bool touchBegan);
    void restartGermTimer(int germ);
    void cancelGermTimer(int germ);
    void killGerm(int germ);
    void completeWhenAllKilled();
};

}  // namespace game
