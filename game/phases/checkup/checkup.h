#pragma once

#include <array>
#include <memory>

#include "engine/sprite.h"
#include "game/characters/mom_character.h"
#include "game/phases/checkup/checkup_tools.h"
#include "game/phases/frame/phase_frame.h"
#include "game/phases/frame/tool_pair.h"

namespace game {

// The check-up, the first phase of care: stethoscope, injection, gel tube, sonography
// scanner and heart monitor are dragged from the panel onto the mother. The injection opens
// the blood zoom and the scanner the baby zoom; both hand back to a new check-up, which
// restores its tools and bar from the game-wide check-up variables.
//
// The state of a tool is carried by the opacity of its sprites (tool_code::checkup), which
// the touch handlers read back.
class level_1 : public PhaseFrame<level_1> {
public:
    level_1() : PhaseFrame(PhaseScene::level_1) {}
    // Clears the game-wide handle on this scene's progress bar.
    ~level_1() override;

    bool init();
    void main_background1();
    void tools();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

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

    // Hints: the first six schedule the last six every 0.2 s, in order; `hint2_sch` is the
    // gel-first hand's hint, scheduled by `hint2_sch1`.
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
    void continuesound();
    void waitingsound();
    void whererusound();

    // Progress, completion and the end of a treatment.
    void all();
    void touch();
    void tool_completion_p();

    // One tool of the panel (the injection has no prompt; inHand marks the tool last taken in
    // hand: the stethoscope, injection or tube).
    struct Tool : PhaseTool {
        bool held = false;  // picked up at least once
    };
    using ToolId = checkup::ToolId;

    Tool& tool(ToolId id) { return toolSet[std::size_t(id)]; }
    const Tool& tool(ToolId id) const { return toolSet[std::size_t(id)]; }

    engine::Vec2 location;

    engine::Sprite* room = nullptr;
    engine::Sprite* machine = nullptr;
    engine::Sprite* machineScreen = nullptr;
    engine::Sprite* screenStrip = nullptr;
    engine::Sprite* floorStrip = nullptr;
    mom_character* mother = nullptr;
    engine::Sprite* panel = nullptr;
    std::array<Tool, checkup::kToolCount> toolSet{};
    ToolPair& stethoscope = tool(ToolId::Stethoscope).pair;
    ToolPair& injection = tool(ToolId::Injection).pair;
    ToolPair& tube = tool(ToolId::Tube).pair;
    ToolPair& scanner = tool(ToolId::Scanner).pair;
    ToolPair& monitor = tool(ToolId::Monitor).pair;

    HintHand gelFirstHand;
    engine::Sprite* gelRubHand = nullptr;

    engine::Sprite* heart = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* bloodDrop = nullptr;
    engine::Sprite* gelStill = nullptr;
    engine::Sprite* gelBlob = nullptr;
    engine::Sprite* monitorScreen = nullptr;
    engine::Sprite* trace = nullptr;
    int traceLeft = 0;

    bool stethoFresh = false;  // until the stethoscope's first treatment it is not sent home
    bool gelPlaced = false;
    bool rubPermission1 = false, rubPermission2 = false;

    int endOfPhaseCounter = 0;
    bool endOfPhaseOnce = false;
    int fullCounter = 0;

private:
    // A tool's own step, in tables by tool.
    using Step = void (level_1::*)();

    void addHintsAndProps();
    void restoreToolCodes();

    // touch begin, one block per tool in panel order
    void pickUpStethoscope();
    void pickUpInjection();
    void pickUpTube();
    void rubGel();
    void pickUpScanner();
    void pickUpMonitor();
    void beginPickUp(ToolId id);
    void pickUp(ToolId id);
    void startHint(ToolId id);
    void takeInHand(ToolId id);

    // touch move
    bool isHeld(ToolId id) const;
    bool isDragging(ToolId id) const;
    void keepScannerDimmedWhileTubeHeld();
    void drag(ToolId id);
    void keepWithinLimits(ToolId id);
    void arrive(ToolId id);
    void placeGel();
    void startScan();

    // touch end
    void checkEndOfPhase();
    bool isReleasable(ToolId id) const;
    void release(ToolId id);
    void startTreatment(ToolId id);
    void startHeartbeat();
    void spreadGel();
    void startCardiogram();
    void sendBack(ToolId id);
    void rewriteToolCodes();

    void runRubAnimation();
    void showGelOnBellyAfterRebuild();
    void hideGel();
    // The in-use sprite at the finger plus the tool's drag offset.
    engine::Vec2 dragPoint(ToolId id) const;
    // The in-use sprite covers the design point (meets the 1 x 1 design-unit square there).
    bool covers(ToolId id, engine::Vec2 target) const;
    engine::Vec2 working(ToolId id) const;
    engine::Vec2 inUseHome(ToolId id) const;
    // Icon and in-use sprite back to their places on the panel, shown or hidden as they are.
    void putHome(ToolId id);
};

}  // namespace game
