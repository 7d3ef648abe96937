#pragma once

#include <array>
#include <memory>

#include "engine/sprite.h"
#include "game/phases/examination/examination_layout.h"
#include "game/phases/frame/phase_frame.h"
#include "game/phases/frame/tool_pair.h"

namespace game {

class mom_character;

// Phase 2 of care, the examination: blood pressure, ECG, thermometer, saline and oxygen mask,
// in any order. A touch on an icon selects the tool; the treatment starts when the dragged
// sprite reaches its target during the move and switches touches off, so that drag's release
// never arrives; a one-shot member ends the treatment. Everything it counts lives here.
//
// Built in examination_setup.cpp, touches in examination_touches.cpp, arrivals and treatment
// ends in examination_treatments.cpp, sparkle and completion in examination_completion.cpp,
// prompts and sounds in examination_prompts.cpp.
class New_Phase2 : public PhaseFrame<New_Phase2> {
public:
    New_Phase2() : PhaseFrame(PhaseScene::New_Phase2) {}

    bool init();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // --- scheduled members ------------------------------------------------------------
    void title_s();
    void bood_sound();
    void temp_s1();
    void scrollTraces();
    void stophartbittool();
    void stopheadchekertool();
    void stoppipmachine();
    void stopmask();
    void for_sound_pa();
    void all_con();

private:
    using Instrument = examination::Instrument;

    // The meter drags its icon: its in-use sprite is the icon.
    struct Tool : PhaseTool {
        int token = 0;  // 1 while the task's progress step may still be taken
        bool done = false;
    };

    // set-up
    engine::Sprite* addPicture(const char* file, engine::Vec2 at, int z, float scaleX, float scaleY);
    void addRoom();
    void addMother(std::unique_ptr<mom_character> mom);
    void addPanelAndIcons();
    void addHintHands();
    void addProps();
    void addInUseSprites();

    // touch begin, one block per instrument in panel order
    void pickMeter();
    void pumpBulb();
    void pickEcg();
    void pickThermometer();
    void pickSaline();
    void pickMask();
    bool canPick(Instrument i) const;
    void putBack(Instrument i);
    void putBackAllBut(Instrument keep);
    void prompt(Instrument i);
    void showInUseAtUniformScale(Instrument i);

    // touch move
    void followGaze();
    void restIconOrder();
    bool isDragging(Instrument i) const;
    void drag(Instrument i);
    void arrive(Instrument i);
    void moveToWorkingPosition(Instrument i);
    void arriveMeter();
    void arriveEcg();
    void arriveThermometer();
    void arriveSaline();
    void arriveMask();

    // touch end
    bool isReleased(Instrument i) const;
    void releaseMeter();
    void releaseBulb();
    void releaseInUse(Instrument i);

    // treatment ends and completion
    void endTreatment(Instrument i);
    void moveToAfterTreatment(Instrument i);
    void completeMeasurement();
    void takeProgressStep(Instrument i);
    void setAllIconCodes(int code);
    void disableTouches();

    Tool& tool(Instrument i) { return tools[std::size_t(i)]; }
    const Tool& tool(Instrument i) const { return tools[std::size_t(i)]; }
    engine::Sprite* icon(Instrument i) const { return tools[std::size_t(i)].pair.icon; }
    engine::Sprite* inUse(Instrument i) const { return tools[std::size_t(i)].pair.inUse; }

    engine::Vec2 touch_point;
    mom_character* mother = nullptr;
    std::array<Tool, examination::kInstrumentCount> tools;
    int selectedTool = 0;  // 0 none, 1..5, 10 after the saline was put back

    // the blood-pressure meter
    engine::Sprite* cuff = nullptr;
    engine::Sprite* bulb = nullptr;
    std::array<engine::Sprite*, 4> gaugeMarks = {};
    HintHand pumpHand;
    bool cuffOn = false;
    bool meterPlaced = false;
    int pumpCount = 0;

    // the ECG monitor, the saline's bandages, the mask's oxygen
    engine::Sprite* monitor = nullptr;
    engine::Sprite* monitorMask = nullptr;
    engine::Sprite* trace = nullptr;
    std::array<engine::Sprite*, 2> bandages = {};
    bool salinePlaced = false;
    engine::Sprite* oxygenFlow = nullptr;
};

}  // namespace game
