#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "engine/sprite.h"
#include "game/phases/care/care_layout.h"
#include "game/phases/frame/phase_frame.h"
#include "game/phases/frame/tool_pair.h"

namespace game {

class baby_character;

// Phase 4 of care, the new-born: eye drops (left eye, then right), tissue, antiseptic cream on
// four spots in a fixed order, thermometer and ice bag, on the crying baby in its cot. A tool
// is picked up from its icon and taken by touching its in-use sprite (both usually in one
// touch); the drops and the cream are given by a tap after the arrival. A tool may be used
// only while its icon shows exactly 255.
//
// Built in care_setup.cpp; touches in care_touch_begin.cpp, _touch_move.cpp and
// _touch_end.cpp; the treatments' endings and the end of the phase in care_endings.cpp;
// prompts and repeating sounds in care_prompts.cpp.
class maternityphase4 : public PhaseFrame<maternityphase4> {
public:
    maternityphase4() : PhaseFrame(PhaseScene::maternityphase4) {}

    bool init();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // --- scheduled members ------------------------------------------------------------
    void title_s();
    void tool2_sound_sch1();
    void temp_s1();
    void temp_s2();
    void stopeyebroptool();
    void rub();
    void stoptubetool();
    void stopheadcontroller1();
    void stopheadcontroller2();
    void all_con();

    // --- what the tests look at ---------------------------------------------------------
    baby_character* baby = nullptr;
    engine::Sprite* icon(care::Tool t) const { return tools[care::indexOf(t)].pair.icon; }
    engine::Sprite* inUse(care::Tool t) const { return tools[care::indexOf(t)].pair.inUse; }
    int tissueStepCounter() const { return tissue_step; }
    std::array<engine::Sprite*, 2> drops = {};
    std::array<engine::Sprite*, 2> eyeTargets = {};
    std::array<engine::Sprite*, 4> tubeAtSpot = {};
    std::array<engine::Sprite*, 4> creamAtSpot = {};
    std::array<engine::Sprite*, 4> creamTargets = {};
    engine::Sprite* dropperHolder = nullptr;
    engine::Sprite* thermometerOnHead = nullptr;
    engine::Sprite* iceBagOnHead = nullptr;
    HintHand leftEyeHand, rightEyeHand, noseHand, headHand;
    std::array<engine::Sprite*, 4> rings = {};

private:
    // Its hand, where it has one, is one of the scene's own pointers.
    struct CareTool : PhaseTool {
        int token = 1;  // 1: its first completed treatment counts (thermometer, ice bag)
    };
    // What a tool does of its own at each step of the one flow; null where it does nothing.
    struct ToolSteps {
        void (maternityphase4::*pickUp)();  // after the sound and the prompt
        void (maternityphase4::*tap)();     // at every touch begin, after the take
        void (maternityphase4::*arrive)();
        bool (maternityphase4::*letGo)();  // false: the tool stays where it is
    };
    static const std::array<ToolSteps, care::kToolCount> kSteps;

    // set-up
    void addBaby();
    void addPanel();
    void addHintPointers();
    void addToolSprites();

    // touch begin: each available tool's section, in panel order
    bool available(care::Tool t) const { return icon(t)->opacity() == care::kAvailable; }
    void begin(care::Tool t);
    void pickUp(care::Tool t);
    void layOutPanelFor(care::Tool t);
    void prompt(care::Tool t);
    void take(care::Tool t);
    void pointAtEye();
    void pointAtNose();
    void pointAtSpot();
    void pointAtHead();
    void giveDrop();
    void dropInto(int eye);
    void giveCream();

    // touch move
    void followGaze();
    bool isDragging(care::Tool t) const;
    void drag(care::Tool t);
    int stageOf(care::Tool t) const;
    void arriveAtEye();
    void rubNose();
    void arriveAtSpot();
    void arriveThermometer();
    void arriveIceBag();

    // touch end
    bool isReleased(care::Tool t) const;
    void release(care::Tool t);
    void takeTissueStep();
    bool letGoDropper();
    bool letGoTissue();
    bool letGoTube();

    // shared steps
    void iconRefresh(std::initializer_list<care::Tool> which);
    void atScaleZero(std::initializer_list<engine::Sprite*> sprites);
    void hideAllPointers();
    void hideRings();
    void hideHintHands();
    // Taking a tool dims every other icon to the code its row gives.
    void dimOthers(care::Tool taken);
    void celebrate();
    void creamPicturesToScaleZero();
    void countFirstHeadTreatment(care::Tool t, engine::Sprite* otherOnHead);
    void toStart(care::Tool t);

    CareTool& tool(care::Tool t) { return tools[care::indexOf(t)]; }
    const CareTool& tool(care::Tool t) const { return tools[care::indexOf(t)]; }

    engine::Vec2 touch_point;
    std::array<CareTool, care::kToolCount> tools;

    // treatment state
    int held_tool = 0;  // 0 none, 1..5 a tool, 100 none after an eye drop or a tube release
    int eye_stage = 0;  // the eye next in turn: 0 left, 1 right, 2 both done
    bool dropper_ready = false;
    bool tissue_done = false;
    int rub_count = 1;
    int tissue_step = 2;  // 1: the tissue's progress step is taken at the next touch end
    int cream_stage = 0;  // the last spot creamed
    std::array<bool, 4> spot_done = {};
    bool eye_drop_token = false;
    std::array<int, 2> first_drop = {1, 1};
};

}  // namespace game
