#pragma once

#include <array>
#include <memory>

#include "engine/sprite.h"
#include "game/phases/delivery/delivery_layout.h"
#include "game/phases/frame/phase_frame.h"
#include "game/phases/frame/tool_pair.h"

namespace game {

class baby_character;

// Phase 3 of care, the delivery. The mother lies covered in the delivery bed while a clock runs
// down; at 12.5 s the baby is born into the doctor's hands, and the player clips the cord twice,
// cuts it, bandages the navel and wraps the baby in three strokes of the blanket, in this order.
// Each step fills a fifth of the bar.
//
// Built in delivery_setup.cpp (the opening and the birth in delivery_opening.cpp), touches in
// delivery_touch_begin.cpp, delivery_touch_move.cpp and delivery_touch_end.cpp, the blanket's
// strokes in delivery_blanket.cpp, the cut in delivery_cut.cpp, hints and prompts in
// delivery_hints.cpp, the end of the phase in delivery_completion.cpp, the calls into the baby in
// delivery_baby.cpp.
class level_3 : public PhaseFrame<level_3> {
public:
    level_3() : PhaseFrame(PhaseScene::level_3) {}

    bool init();
    void main_background1();
    void tools();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // --- the opening and the birth --------------------------------------------------------
    void clo_s();
    void blanket_sch();
    void part_baby();
    void baby();

    // --- hints: each `*_sch`/`*_sch1` schedules the hand's member ----------------------------
    void hint_sch1();
    void hint_sch();
    void plu_hint_sch();
    void plu_hint();
    void hint2_sch1();
    void hint2_sch();
    void plu1_hint_sch();
    void plu1_hint();
    void cut1_hint_sch();
    void cut1_hint();
    void hint4_sch1();
    void hint4_sch();
    void band1_hint_sch();
    void band1_hint();
    void bend1();

    // --- voice prompts ---------------------------------------------------------------------
    void cut_sound();
    void band_sound();
    void towel_sound();

    // --- the cut and the ends of treatments ---------------------------------------------------
    void cut_anmation();
    void previous_pos();
    void touch();
    void tool_completion_p();

private:
    using ToolId = delivery::ToolId;
    using Hand = delivery::Hand;
    using Piece = delivery::Piece;

    // Its hand is one of `hands`; it has no prompt latch.
    struct Tool : PhaseTool {
        int held = delivery::held::none;
        bool atTarget = false;
        bool unlocked = false;
    };

    // set-up
    void addDeliveryBedMother();
    void addOpeningSprites();
    void runOpening();
    void addHintHands();
    void addToolPairs();
    void addBlanket();

    // touch begin
    void pickFirstClip();
    void pickSecondClip();
    void pickCutter();
    void pickBandage();
    void beginBlanket();
    void lift(Tool& t);

    // touch move
    bool isDragging(ToolId id) const;
    void drag(ToolId id);
    bool holdBandage();
    void arrive(ToolId id);
    void moveBlanket();

    // touch end
    static const std::array<void (level_3::*)(), std::size(delivery::kCordTools)> kCompletions;
    void releaseCordTool(ToolId id);
    void completeFirstClip();
    void completeSecondClip();
    void completeCut();
    void releaseBandage();
    void endBlanket();
    void checkCompletion();

    // the blanket's strokes
    bool strokes(Piece piece, engine::Vec2 check) const;
    bool meetsCheck(Piece piece, engine::Vec2 check) const;
    void keepBandageOnNavel();
    void shrinkAway(engine::Sprite* sprite);
    void strokeUnderWay();

    // after the cut
    void afterCutReset();
    void resetCordTools();

    // shared steps
    void cancelAllTimed();
    void setProgress(float percent);
    // The 1 x 1 square at the tool's target point.
    engine::Rect targetOf(ToolId id) const;
    void putOnTarget(ToolId id);
    void cordIconsHome();
    void makeAvailable(ToolId id);
    ToolId nextOf(ToolId id) const { return ToolId(int(id) + 1); }
    Tool& tool(ToolId id) { return toolSet[std::size_t(id)]; }
    const Tool& tool(ToolId id) const { return toolSet[std::size_t(id)]; }
    HintHand& hand(Hand h) { return hands[std::size_t(h)]; }
    engine::Sprite* piece(Piece p) const { return pieces[std::size_t(p)]; }

    // the baby
    void buildBaby();
    void openBabyEyes();
    void babyGazeFollows(engine::Vec2 previous);
    void babyGazeRests();
    void babyExpressionsEvery(double seconds);
    void cancelBabyTimed();
    void babyHappy();
    void hideTears();
    void cordFallsAway();

    engine::Vec2 touch_point;

    engine::Sprite* birthBlanket = nullptr;
    engine::Sprite* veil = nullptr;
    engine::Sprite* clock = nullptr;
    std::array<engine::Sprite*, 2> holdingHands = {};
    std::array<HintHand, delivery::kHandCount> hands;
    baby_character* newborn = nullptr;

    engine::Sprite* panel = nullptr;  // null until the birth lays out the tools
    std::array<Tool, delivery::kToolCount> toolSet;
    engine::Sprite* blanketIcon = nullptr;
    std::array<engine::Sprite*, delivery::kPieceCount> pieces = {};

    // step state
    int toolGate = 1;  // the clips and the cutter can be picked up only while it is 1
    bool cutDone = false;
    int bandageDrag = 0;  // 1 following the finger, 2 arrived, 0 let go before the navel
    bool blanketUnlocked = false;
    bool blanketPicked = false;
    bool blanketActive = false;
    bool stage1Done = false;
    bool stage2Done = false;
    bool stage3Done = false;
    int blanketSoundStep = 1;
    int bandageSparkles = 1;
    int completionStage = 0;  // 1 while the blanket is stroked, 2 once it is wrapped
    int completionCount = 1;
};

}  // namespace game
