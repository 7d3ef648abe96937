#pragma once

#include <array>
#include <memory>

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/characters/mom_character.h"
#include "game/phases/checkup/checkup_tools.h"
#include "game/phases/frame/hint_hand.h"
#include "game/phases/frame/progress_bar.h"
#include "game/phases/frame/prompt_latch.h"
#include "game/phases/frame/settings_bar.h"
#include "game/phases/frame/tool_pair.h"
#include "game/toolkit/design_space.h"

namespace game {

// The check-up, the first phase of care: stethoscope, injection, gel tube, sonography
// scanner and heart monitor are dragged from the panel onto the mother. The injection opens
// the blood zoom and the scanner the baby zoom; both hand back to a new check-up, which
// restores its tools and bar from the game-wide check-up variables.
//
// The state of a tool is carried by the opacity of its sprites (tool_code::checkup), which
// the touch handlers read back.
class level_1 : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<level_1> create();

    const char* className() const override { return "level_1"; }
    bool init();
    void main_background1();
    void tools();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    // Treatments, each started by its one-shot `*_sch`.
    void stetho_heart_sch();
    void stetho_heart();
    void tool1_complete();
    void inj_blood_sch();
    void inj_blood();
    void inj_sound();
    void zoom_germs();
    void cream_spread_sch();
    void cream_spread();
    void zoom();
    void cardio_gram_sch();
    void cardio_gram();
    // The heart-monitor trace, every frame once the monitor has run.
    void update(float dt) override;

    // Hints: each `*_sch` schedules its hint member every 0.2 s.
    void stetho_sch();
    void inj_sch();
    void cream_sch();
    void sono_hint_sch();
    void cardio_hint_sch();
    void hint2_sch1();
    void stetho_hint();
    void inj_hint();
    void cream_hint();
    void sono_hint();
    void cardio_hint();
    void hint2_sch();

    // Voice prompts; the tools' prompts are scheduled by their latches.
    void title_s();
    void titleSound2();
    void continuesound();
    void waitingsound();
    void whererusound();

    // Progress, completion and the end of a treatment.
    void all();
    void touch();
    void tool_completion_p();

    DesignSpace ds;
    engine::Vec2 location;

    engine::Sprite* room = nullptr;
    engine::Sprite* machine = nullptr;
    engine::Sprite* machineScreen = nullptr;
    engine::Sprite* screenStrip = nullptr;
    engine::Sprite* floorStrip = nullptr;
    mom_character* mother = nullptr;
    engine::Sprite* panel = nullptr;
    std::array<ToolPair, kToolCount> toolPairs{};
    ToolPair& stethoscope = toolPairs[Stethoscope];
    ToolPair& injection = toolPairs[Injection];
    ToolPair& tube = toolPairs[Tube];
    ToolPair& scanner = toolPairs[Scanner];
    ToolPair& monitor = toolPairs[Monitor];

    HintHand stethoHand, injHand, gelHand, monitorHand, sonoHand, gelFirstHand;
    engine::Sprite* gelRubHand = nullptr;

    engine::Sprite* heart = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* bloodDrop = nullptr;
    engine::Sprite* gelStill = nullptr;
    engine::Sprite* gelBlob = nullptr;
    engine::Sprite* monitorScreen = nullptr;
    engine::Sprite* trace = nullptr;
    int traceLeft = 0;

    ProgressBar progress;
    SettingsBar settings{PhaseScene::level_1};
    engine::ParticleSystem* sparkle = nullptr;

    // Per tool: picked up at least once, sitting at its working position, arrived at its
    // target during a drag (the scanner hands over at its arrival and keeps no such flag).
    std::array<bool, kToolCount> toolHeld{}, toolLocked{}, toolArrived{};
    bool injArrived2 = false;
    bool stethoInHand = false, injInHand = false;
    bool stethoFresh = false;
    bool gelPlaced = false;
    bool rubPermission1 = false, rubPermission2 = false;

    PromptLatch stethoPrompt, tubePrompt, scannerPrompt, monitorPrompt;

    // The tasks completed in this scene instance, by tool.
    std::array<bool, kToolCount> taskDone{};
    int endOfPhaseCounter = 0;
    bool endOfPhaseOnce = false;
    int fullCounter = 0;

private:
    void addHintsAndProps();
    void restoreToolCodes();

    void pickUpStethoscope();
    void pickUpInjection();
    void pickUpTube();
    void rubGel();
    void pickUpScanner();
    void pickUpMonitor();

    void dragStethoscope();
    void dragInjection();
    void dragTube();
    void dragScanner();
    void dragMonitor();

    void checkEndOfPhase();
    void releaseStethoscope();
    void releaseInjection();
    void releaseTube();
    void releaseScanner();
    void releaseMonitor();
    void rewriteToolCodes();

    void runRubAnimation();
    void showGelOnBellyAfterRebuild();
    void hideGel();
    // The in-use sprite at the finger plus the tool's drag offset.
    engine::Vec2 dragPoint(Tool tool) const;
    engine::Rect squareAt(engine::Vec2 target) const;
    bool covers(Tool tool, engine::Vec2 target) const;
    // One drag step of the tool's row: true once it meets its arrival target.
    bool dragTo(Tool tool);
    engine::Vec2 working(Tool tool) const;
    engine::Vec2 inUseHome(Tool tool) const;
    // Icon and in-use sprite back to their places on the panel, shown or hidden as they are.
    void putHome(Tool tool);
};

}  // namespace game
